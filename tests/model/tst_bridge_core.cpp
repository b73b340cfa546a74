// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge_rows.h"
#include "core/model/bridge.h"

#include <QTest>

using namespace tonavik;

// Checks the core's bridge formulas on the same tables that the window's tests use, so the two
// cannot drift apart unnoticed. It calls the functions directly, with no form, and each row stands
// alone.
class TestBridgeCore : public QObject {
    Q_OBJECT

private slots:
    void bridgeLeft_data() { AddBridgeLeftRows(); }
    void bridgeLeft();
    void readouts_data() { AddReadoutRows(); }
    void readouts();
    void stepSnapsToWholeMillimetres_data() { AddStepRows(); }
    void stepSnapsToWholeMillimetres();
};

void TestBridgeCore::bridgeLeft()
{
    QFETCH(double, length);
    QFETCH(int, left);
    QCOMPARE(BridgeLeft(length), left);
}

void TestBridgeCore::readouts()
{
    QFETCH(double, length);
    QFETCH(QString, lengthText);
    QFETCH(QString, frequencyText);
    QCOMPARE(QString::fromStdString(LengthText(length, ',')), lengthText);
    // The same digits with a point, which shows that the separator comes from the argument alone.
    QCOMPARE(QString::fromStdString(LengthText(length, '.')), QString(lengthText).replace(',', '.'));
    QCOMPARE(QString::fromStdString(FrequencyText(220, length, ',')), frequencyText);
}

void TestBridgeCore::stepSnapsToWholeMillimetres()
{
    QFETCH(double, length);
    QFETCH(double, right);
    QFETCH(double, left);
    // Both steps start from the row's length, since the functions return a new length and keep no
    // state here.
    QCOMPARE(LengthAfterStepRight(length), right);
    QCOMPARE(LengthAfterStepLeft(length), left);
}

// Nothing here needs an application object, so none is created.
QTEST_APPLESS_MAIN(TestBridgeCore)
#include "tst_bridge_core.moc"
