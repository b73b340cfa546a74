// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/view/strings.h"
#include "string_rows.h"

using namespace tonavik;

// Checks the string geometry on plain numbers, without a window: the resting lines, the
// amplitudes, the bridge column and both fans of curves. The bridge rows are shared with the
// window's test, which holds both to the same figures.
class TestStringsCore : public QObject {
    Q_OBJECT

private slots:
    void restStrings_data();
    void restStrings();
    void amplitudes();
    void bridgeX_data() { AddBridgeXRows(); }
    void bridgeX();
    void upperFan();
    void lowerFan();
};

void TestStringsCore::restStrings_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<QList<int>>("xlXrY1Y2");
    QTest::addRow("start-up") << 770 << 551 << QList<int>{35, 595, 158, 226};
    QTest::addRow("larger") << 1000 << 700 << QList<int>{45, 773, 195, 300};
    // 550 / 4 is the tie 137.5. With 20 added, the upper line must still come out at 158, where
    // rounding down would give 157.
    QTest::addRow("H/4 half to even") << 770 << 550 << QList<int>{35, 595, 158, 226};
}

void TestStringsCore::restStrings()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(QList<int>, xlXrY1Y2);
    const RestStrings r = RestStringsFor(W, H);
    QCOMPARE((QList<int>{r.XL, r.XR, r.Y1, r.Y2}), xlXrY1Y2);
}

void TestStringsCore::amplitudes()
{
    // The steps are 4.0774 each, with zero at k = 4. The absolute tolerance works for that zero as
    // well.
    const double expected[7] = {-12.2322, -8.1548, -4.0774, 0, 4.0774, 8.1548, 12.2322};
    for (int k = 1; k <= 7; ++k)
        QVERIFY2(qAbs(double(CurveAmplitude(k, 551)) - expected[k - 1]) < 1e-9, qPrintable(QString::number(k)));
}

void TestStringsCore::bridgeX()
{
    QFETCH(double, length);
    QFETCH(int, bridgeX);
    QCOMPARE(LowerBridgeX(length, StringLeftXValue, StringRightXValue), bridgeX);
}

void TestStringsCore::upperFan()
{
    const auto top = UpperCurve(1, 770, 551, 137.75L);
    const auto bottom = UpperCurve(7, 770, 551, 137.75L);
    QCOMPARE(top.size(), std::size_t(101));
    QCOMPARE(top[50], (Point{315, 146}));
    QCOMPARE(bottom[50].y, 170);
    QCOMPARE(top.front(), (Point{35, 158}));
    QCOMPARE(top.back(), (Point{595, 158}));
    QCOMPARE(ys(UpperCurve(4, 770, 551, 137.75L)), constant(158));
}

// The string rests at 275.5 - 50 = 225.5, which rounds to 226 at the ends. In the middle, 225.5 -
// 12.2322 = 213.2678 gives 213.
void TestStringsCore::lowerFan()
{
    const auto top = LowerCurve(1, 103, 590, 551, 551, 275.5L);
    const auto bottom = LowerCurve(7, 103, 590, 551, 551, 275.5L);
    QCOMPARE(top.size(), std::size_t(101));
    QCOMPARE(top[50], (Point{346, 213})); // 346.5 halves to the even 346
    QCOMPARE(bottom[50].y, 238);
    QCOMPARE(top.front(), (Point{103, 226}));
    QCOMPARE(top.back(), (Point{590, 226}));
    QCOMPARE(ys(LowerCurve(4, 103, 590, 551, 551, 275.5L)), constant(226));
}

// No application object is created, so nothing here may use widgets.
QTEST_APPLESS_MAIN(TestStringsCore)
#include "tst_strings_core.moc"
