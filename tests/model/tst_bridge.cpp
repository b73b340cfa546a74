// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/bridge.h"
#include "support/form_fixture.h"

#include <QTest>

using namespace tonavik;

namespace {

bool rightPairEnabled(TForm1& form)
{
    return form.BitBtn1->isEnabled() && form.BitBtn3->isEnabled();
}

bool leftPairEnabled(TForm1& form)
{
    return form.BitBtn2->isEnabled() && form.BitBtn4->isEnabled();
}

} // namespace

class TestBridge : public QObject {
    Q_OBJECT

private slots:
    void bridgeLeft_data();
    void bridgeLeft();
    void readouts_data();
    void readouts();
    void stepSnapsToWholeMillimetres_data();
    void stepSnapsToWholeMillimetres();

    void holdingRightRunsToShortest();
    void holdingLeftRunsToLongest();
    void stepRightOntoShortestThenRefuse();
    void stepLeftAtLongestOnlyDisablesAndLaysOutSpectrum();
    void firstStepRightAfterStartEnablesLeftPair();
    void anyMouseButtonHoldsRepeat_data();
    void anyMouseButtonHoldsRepeat();
    void keyboardActivationMovesNothing();
    void backgroundClickOnlyPlacesBridge();
};

void TestBridge::bridgeLeft_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("left");
    QTest::addRow("1000") << 1000.0 << 37;
    QTest::addRow("999") << 999.0 << 38;
    QTest::addRow("885") << 885.0 << 101;
    QTest::addRow("750 half to even") << 750.0 << 176;
    QTest::addRow("500") << 500.0 << 314;
    QTest::addRow("250 half to even in extended") << 250.0 << 452;
    QTest::addRow("31") << 31.0 << 574;
    QTest::addRow("30") << 30.0 << 574;
}

void TestBridge::bridgeLeft()
{
    QFETCH(double, length);
    QFETCH(int, left);
    QCOMPARE(BridgeLeft(length), left);

    FormFixture f;
    const int top = f->klods->y();
    f->Length2 = length;
    f->PlaceBridge();
    QCOMPARE(f->klods->pos(), QPoint(left, top));
    QCOMPARE(f->klods->size(), QSize(9, 33));
}

void TestBridge::readouts_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<QString>("frequencyText");
    QTest::addRow("1000") << 1000.0 << "1000"
                          << "220Hz";
    QTest::addRow("999") << 999.0 << "999"
                         << "220,2Hz";
    QTest::addRow("885") << 885.0 << "885"
                         << "248,6Hz";
    QTest::addRow("128 half to even") << 128.0 << "128"
                                      << "1718,8Hz";
    QTest::addRow("30") << 30.0 << "30"
                        << "7333,3Hz";
    QTest::addRow("tenths kept") << 783.3 << "783,3"
                                 << "280,9Hz";
}

void TestBridge::readouts()
{
    QFETCH(double, length);
    QFETCH(QString, lengthText);
    QFETCH(QString, frequencyText);
    FormFixture f;
    f->BaseFrequency = 220;
    f->moveBridgeTo(length);
    QCOMPARE(f->streng2->text(), lengthText);
    QCOMPARE(f->frek2->text(), frequencyText);
    QCOMPARE(QString::fromStdString(LengthText(length, '.')), QString(lengthText).replace(',', '.'));
}

void TestBridge::stepSnapsToWholeMillimetres_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("left");
    QTest::addRow("783.3") << 783.3 << 782.0 << 784.0;
    QTest::addRow("783.5 halves to even") << 783.5 << 782.0 << 784.0;
    QTest::addRow("whole") << 500.0 << 499.0 << 501.0;
}

void TestBridge::stepSnapsToWholeMillimetres()
{
    QFETCH(double, length);
    QFETCH(double, right);
    QFETCH(double, left);
    QCOMPARE(LengthAfterStepRight(length), right);
    QCOMPARE(LengthAfterStepLeft(length), left);

    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(length);
    f->BitBtn3Click();
    QCOMPARE(f->Length2, right);
    QCOMPARE(f->klods->x(), BridgeLeft(right));
    QCOMPARE(f->streng2->text(), QString::number(right));

    f->moveBridgeTo(length);
    f->BitBtn4Click();
    QCOMPARE(f->Length2, left);
    QCOMPARE(f->klods->x(), BridgeLeft(left));
    QCOMPARE(f->streng2->text(), QString::number(left));
}

void TestBridge::holdingRightRunsToShortest()
{
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(40);
    QTest::mousePress(f->BitBtn1, Qt::LeftButton);
    QVERIFY(f->Timer3->isActive());
    QCOMPARE(f->Length2, 40.0); // the first step waits for the first tick

    for (int tick = 1; tick <= 9; ++tick)
        f->Timer3Timer();
    QCOMPARE(f->Length2, 31.0);
    QVERIFY(f->Timer3->isActive());
    QVERIFY(rightPairEnabled(f.form()));

    f->Timer3Timer();
    QCOMPARE(f->Length2, 30.0);
    QCOMPARE(f->klods->x(), 574);
    QCOMPARE(f->streng2->text(), QStringLiteral("30"));
    QCOMPARE(f->frek2->text(), QStringLiteral("7333,3Hz"));
    QVERIFY(!f->Timer3->isActive());
    QVERIFY(!f->BitBtn1->isEnabled());
    QVERIFY(!f->BitBtn3->isEnabled());
    QVERIFY(leftPairEnabled(f.form()));
}

void TestBridge::holdingLeftRunsToLongest()
{
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(991);
    f->BitBtn3Click();
    QCOMPARE(f->Length2, 990.0);
    QVERIFY(leftPairEnabled(f.form()));

    QTest::mousePress(f->BitBtn2, Qt::LeftButton);
    QVERIFY(f->Timer4->isActive());
    QCOMPARE(f.runSequence(f->Timer4, &TForm1::Timer4Timer), 10);
    QCOMPARE(f->Length2, 1000.0);
    QCOMPARE(f->klods->x(), 37);
    QCOMPARE(f->frek2->text(), QStringLiteral("220Hz"));
    QVERIFY(!f->BitBtn2->isEnabled());
    QVERIFY(!f->BitBtn4->isEnabled());
    QVERIFY(rightPairEnabled(f.form()));
}

void TestBridge::stepRightOntoShortestThenRefuse()
{
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(31);

    FormFixture::click(f->BitBtn3);
    QCOMPARE(f->Length2, 30.0);
    QVERIFY(rightPairEnabled(f.form()));

    FormFixture::click(f->BitBtn3);
    QCOMPARE(f->Length2, 30.0);
    QCOMPARE(f->klods->x(), 574);
    QVERIFY(!f->BitBtn1->isEnabled());
    QVERIFY(!f->BitBtn3->isEnabled());

    // Stepping back left does not give the right pair back.
    FormFixture::click(f->BitBtn4);
    QCOMPARE(f->Length2, 31.0);
    QVERIFY(!f->BitBtn3->isEnabled());
}

void TestBridge::stepLeftAtLongestOnlyDisablesAndLaysOutSpectrum()
{
    FormFixture f;
    f.startLesson();
    QCOMPARE(f->Length2, 1000.0);
    QVERIFY(leftPairEnabled(f.form())); // left on by the greeting at 885 mm
    f->opdatersojlerClick();
    Shape* bar = f->SpectrumBar[1][0];
    const QRect laidOut = bar->geometry();
    bar->setGeometry(0, 0, 1, 1);
    f->SpectrumLabel[1][0]->setText(QStringLiteral("stale"));

    FormFixture::click(f->BitBtn4);
    QCOMPARE(f->Length2, 1000.0);
    QCOMPARE(f->klods->x(), 37);
    QVERIFY(!f->BitBtn2->isEnabled());
    QVERIFY(!f->BitBtn4->isEnabled());
    QCOMPARE(bar->geometry(), laidOut);
    QVERIFY(f->SpectrumLabel[1][0]->text() != QStringLiteral("stale"));
}

void TestBridge::firstStepRightAfterStartEnablesLeftPair()
{
    FormFixture f;
    f.startLesson();
    f->BitBtn4Click(); // at 1000: the left pair goes off
    QVERIFY(!f->BitBtn2->isEnabled());
    QVERIFY(!f->BitBtn4->isEnabled());

    FormFixture::click(f->BitBtn3);
    QCOMPARE(f->Length2, 999.0);
    QCOMPARE(f->klods->x(), 38);
    QCOMPARE(f->streng2->text(), QStringLiteral("999"));
    QCOMPARE(f->frek2->text(), QStringLiteral("220,2Hz"));
    QVERIFY(leftPairEnabled(f.form()));
}

void TestBridge::anyMouseButtonHoldsRepeat_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addRow("left") << Qt::LeftButton << QPoint(10, 10);
    QTest::addRow("left, released off the button") << Qt::LeftButton << QPoint(-40, -40);
    QTest::addRow("right") << Qt::RightButton << QPoint(10, 10);
    QTest::addRow("middle") << Qt::MiddleButton << QPoint(10, 10);
}

void TestBridge::anyMouseButtonHoldsRepeat()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(500);
    const struct {
        BitmapButton* button;
        QTimer* timer;
    } repeats[] = {{f->BitBtn1, f->Timer3}, {f->BitBtn2, f->Timer4}};
    for (const auto& repeat : repeats) {
        QTest::mousePress(repeat.button, button, Qt::ShiftModifier, QPoint(10, 10));
        QVERIFY(repeat.timer->isActive());
        QTest::mouseRelease(repeat.button, button, {}, releaseAt);
        QVERIFY(!repeat.timer->isActive());
        // Shorter than one interval: no tick came, so nothing moved.
        QCOMPARE(f->Length2, 500.0);
        QCOMPARE(f->klods->x(), BridgeLeft(500));
    }
}

void TestBridge::keyboardActivationMovesNothing()
{
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(500);
    for (BitmapButton* button : {f->BitBtn1, f->BitBtn2}) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Enter);
    }
    QVERIFY(!f->Timer3->isActive());
    QVERIFY(!f->Timer4->isActive());
    QCOMPARE(f->Length2, 500.0);
    QCOMPARE(f->streng2->text(), QStringLiteral("500"));
}

void TestBridge::backgroundClickOnlyPlacesBridge()
{
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(885);
    const QPoint bare(300, 100);
    QCOMPARE(f->childAt(bare), nullptr);
    const int top = f->klods->y();
    f->klods->move(300, top);
    const auto strokes = f->strokes().size();
    const auto sounds = f.player().images.size();
    const QString lengthText = f->streng2->text();
    const QString frequencyText = f->frek2->text();

    QTest::mouseClick(&f.form(), Qt::LeftButton, {}, bare);
    QCOMPARE(f->klods->pos(), QPoint(101, top));
    QCOMPARE(f->Length2, 885.0);
    QCOMPARE(f->streng2->text(), lengthText);
    QCOMPARE(f->frek2->text(), frequencyText);
    QCOMPARE(f->strokes().size(), strokes);
    QCOMPARE(f.player().images.size(), sounds);
    QVERIFY(rightPairEnabled(f.form()));
}

QTEST_MAIN(TestBridge)
#include "tst_bridge.moc"
