// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge_rows.h"
#include "core/model/bridge.h"
#include "support/form_fixture.h"

#include <QTest>

using namespace tonavik;

namespace {

// Drives a real form through its bridge arrows, their timers and the form's background, then
// checks the length, the bridge's position, the readouts and which arrows stay enabled. Each test
// function builds its own FormFixture for every row, so no form state passes from one run to the
// next. The arrow tests start the lesson first, set a length and then click, press or tick.
// Direction selects the controls through arrowsTo, so one test body covers both ways: Right
// shortens the string, Left lengthens it.
enum class Direction { Right, Left };

Direction opposite(Direction direction)
{
    return direction == Direction::Right ? Direction::Left : Direction::Right;
}

// The arrows that move the bridge one way: the double arrow that repeats while held, with its
// timer, and the single one that steps once.
struct Arrows {
    BitmapButton* held;
    QTimer* repeat;
    void (TForm1::*tick)();
    BitmapButton* step;
};

// The returned pointers belong to the form and are good only while its fixture lives. The tick
// member is the timer's handler, which lets a test make ticks itself instead of waiting for real
// time.
Arrows arrowsTo(TForm1& form, Direction direction)
{
    if (direction == Direction::Right)
        return {form.BitBtn1, form.Timer3, &TForm1::Timer3Timer, form.BitBtn3};
    return {form.BitBtn2, form.Timer4, &TForm1::Timer4Timer, form.BitBtn4};
}

// True only when both arrows are enabled, so a false result may mean that just one is off. Where a
// test needs both off, it checks the two buttons separately.
bool pairEnabled(TForm1& form, Direction direction)
{
    const Arrows arrows = arrowsTo(form, direction);
    return arrows.held->isEnabled() && arrows.step->isEnabled();
}

} // namespace

// Qt Test keeps column values as meta-types, so Direction must be declared as one before addColumn
// and QFETCH use it. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Direction)

class TestBridge : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must change together.
    void bridgeLeft_data() { AddBridgeLeftRows(); }
    void bridgeLeft();
    void readouts_data() { AddReadoutRows(); }
    void readouts();
    void stepSnapsToWholeMillimetres_data() { AddStepRows(); }
    void stepSnapsToWholeMillimetres();

    void holdingRunsToTheEnd_data();
    void holdingRunsToTheEnd();
    void stepAtTheEndOnlyDisablesAndLaysOutSpectrum_data();
    void stepAtTheEndOnlyDisablesAndLaysOutSpectrum();
    void firstStepRightAfterStartEnablesLeftPair();
    void anyMouseButtonHoldsRepeat_data();
    void anyMouseButtonHoldsRepeat();
    void keyboardActivationMovesNothing();
    void backgroundClickOnlyPlacesBridge();
};

// Sets the length and calls PlaceBridge directly, so only the placing is under test. At 885 mm the
// left edge is (1000 - 885) * 0.554 + 37 = 100.71, which rounds to 101.
void TestBridge::bridgeLeft()
{
    QFETCH(double, length);
    QFETCH(int, left);
    FormFixture f;
    // Read before the move, because placing may change only the horizontal position.
    const int top = f->klods->y();
    f->Length2 = length;
    f->PlaceBridge();
    QCOMPARE(f->klods->pos(), QPoint(left, top));
    QCOMPARE(f->klods->size(), QSize(9, 33));
}

void TestBridge::readouts()
{
    QFETCH(double, length);
    QFETCH(QString, lengthText);
    QFETCH(QString, frequencyText);
    FormFixture f;
    // Set before the move, since nothing refreshes the labels afterwards. At 885 mm the frequency
    // is 220 * 1000 / 885 = 248.59, shown as 248,6Hz.
    f->BaseFrequency = 220;
    f->moveBridgeTo(length);
    QCOMPARE(f->streng2->text(), lengthText);
    QCOMPARE(f->frek2->text(), frequencyText);
}

void TestBridge::stepSnapsToWholeMillimetres()
{
    QFETCH(double, length);
    QFETCH(double, right);
    QFETCH(double, left);
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(length);
    // The handler is called directly. From 783.5 one millimetre less is 782.5, which rounds to the
    // even 782; one more is 784.5, which rounds to 784.
    f->BitBtn3Click();
    QCOMPARE(f->Length2, right);
    QCOMPARE(f->klods->x(), BridgeLeft(right));
    // A step ends on a whole millimetre, so the expected text needs no decimal separator.
    QCOMPARE(f->streng2->text(), QString::number(right));

    // Back to the row's length, so that the left step is measured from there and not from where
    // the right step ended.
    f->moveBridgeTo(length);
    f->BitBtn4Click();
    QCOMPARE(f->Length2, left);
    QCOMPARE(f->klods->x(), BridgeLeft(left));
    QCOMPARE(f->streng2->text(), QString::number(left));
}

// Both starts lie exactly ten steps from their end. The test's nine ticks plus one depend on that
// distance, so a new row must keep it.
void TestBridge::holdingRunsToTheEnd_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("bridge");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<QString>("frequencyText");
    QTest::addRow("right to the shortest") << Direction::Right << 40.0 << 30.0 << 574 << "30"
                                           << "7333,3Hz";
    QTest::addRow("left to the longest") << Direction::Left << 990.0 << 1000.0 << 37 << "1000"
                                         << "220Hz";
}

void TestBridge::holdingRunsToTheEnd()
{
    QFETCH(Direction, direction);
    QFETCH(double, from);
    QFETCH(double, end);
    QFETCH(int, bridge);
    QFETCH(QString, lengthText);
    QFETCH(QString, frequencyText);
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(from);
    const Arrows arrows = arrowsTo(f.form(), direction);
    // Pressed and not released, so the arrow counts as held for the rest of the test.
    QTest::mousePress(arrows.held, Qt::LeftButton);
    QVERIFY(arrows.repeat->isActive());
    QCOMPARE(f->Length2, from); // the first step waits for the first tick

    const double step = end > from ? 1 : -1;
    for (int tick = 1; tick <= 9; ++tick)
        (f.form().*arrows.tick)();
    // One millimetre short of the end: from 40 nine ticks give 31, from 990 they give 999. The
    // repeat must still be running here.
    QCOMPARE(f->Length2, end - step);
    QVERIFY(arrows.repeat->isActive());
    QVERIFY(pairEnabled(f.form(), direction));

    (f.form().*arrows.tick)();
    // The tick that lands on the end also stops the timer and disables the pair. A single step
    // differs: it needs one more click at the end before the pair goes off.
    QCOMPARE(f->Length2, end);
    QCOMPARE(f->klods->x(), bridge);
    QCOMPARE(f->streng2->text(), lengthText);
    QCOMPARE(f->frek2->text(), frequencyText);
    QVERIFY(!arrows.repeat->isActive());
    QVERIFY(!arrows.held->isEnabled());
    QVERIFY(!arrows.step->isEnabled());
    QVERIFY(pairEnabled(f.form(), opposite(direction)));
}

void TestBridge::stepAtTheEndOnlyDisablesAndLaysOutSpectrum_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("stepsToEnd");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("bridge");
    QTest::addColumn<double>("back");
    // Whether one step away from the end enables the pair that was just disabled. It differs by
    // direction, so each row states it.
    QTest::addColumn<bool>("stepBackGivesPairBack");
    // The bound is tested before the move: the step that reaches 30 leaves the right pair usable.
    QTest::addRow("right, stepped onto the shortest") << Direction::Right << 31.0 << 1 << 30.0 << 574 << 31.0 << false;
    // START's 1000 mm, with the left pair the greeting turned on at 885 mm.
    QTest::addRow("left, at the longest after START")
        << Direction::Left << 1000.0 << 0 << 1000.0 << 37 << 999.0 << true;
}

void TestBridge::stepAtTheEndOnlyDisablesAndLaysOutSpectrum()
{
    QFETCH(Direction, direction);
    QFETCH(double, from);
    QFETCH(int, stepsToEnd);
    QFETCH(double, end);
    QFETCH(int, bridge);
    QFETCH(double, back);
    QFETCH(bool, stepBackGivesPairBack);
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(from);
    const Arrows arrows = arrowsTo(f.form(), direction);
    for (int step = 0; step < stepsToEnd; ++step)
        FormFixture::click(arrows.step);
    QCOMPARE(f->Length2, end);
    // Standing at the end is not enough to disable the pair; the click below has to do it.
    QVERIFY(pairEnabled(f.form(), direction));
    // Lays the spectrum out for the end length, so the bar's geometry read next is the expected
    // one.
    f->opdatersojlerClick();
    Shape* bar = f->SpectrumBar[1][0];
    const QRect laidOut = bar->geometry();
    // The bar and its label are spoiled on purpose. The length does not change in the next click,
    // so without this the checks would pass even if that click laid nothing out.
    bar->setGeometry(0, 0, 1, 1);
    f->SpectrumLabel[1][0]->setText(QStringLiteral("stale"));

    FormFixture::click(arrows.step);
    QCOMPARE(f->Length2, end);
    QCOMPARE(f->klods->x(), bridge);
    QVERIFY(!arrows.held->isEnabled());
    QVERIFY(!arrows.step->isEnabled());
    QCOMPARE(bar->geometry(), laidOut);
    QVERIFY(f->SpectrumLabel[1][0]->text() != QStringLiteral("stale"));

    // A step back the other way gives the left pair back, never the right one.
    FormFixture::click(arrowsTo(f.form(), opposite(direction)).step);
    QCOMPARE(f->Length2, back);
    QCOMPARE(pairEnabled(f.form(), direction), stepBackGivesPairBack);
}

void TestBridge::firstStepRightAfterStartEnablesLeftPair()
{
    FormFixture f;
    f.startLesson();
    f->BitBtn4Click(); // at 1000: the left pair goes off
    QVERIFY(!f->BitBtn2->isEnabled());
    QVERIFY(!f->BitBtn4->isEnabled());

    // At 999 mm the left edge is 1 * 0.554 + 37 = 37.554, which rounds to 38, and 220000 / 999 =
    // 220.22 shows as 220,2Hz.
    FormFixture::click(f->BitBtn3);
    QCOMPARE(f->Length2, 999.0);
    QCOMPARE(f->klods->x(), 38);
    QCOMPARE(f->streng2->text(), QStringLiteral("999"));
    QCOMPARE(f->frek2->text(), QStringLiteral("220,2Hz"));
    QVERIFY(pairEnabled(f.form(), Direction::Left));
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
    // Far from both ends, so both pairs can move and a stray tick would show in the length.
    f->moveBridgeTo(500);
    const struct {
        BitmapButton* button;
        QTimer* timer;
    } repeats[] = {{f->BitBtn1, f->Timer3}, {f->BitBtn2, f->Timer4}};
    for (const auto& repeat : repeats) {
        // Shift is down for the press and up for the release, so neither starting nor stopping the
        // repeat may depend on modifiers.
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
    // Space and Enter can activate a focused button without a mouse press, and only a press may
    // start the repeat.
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
    // No child lies at this point, so the click belongs to the form's background.
    QCOMPARE(f->childAt(bare), nullptr);
    const int top = f->klods->y();
    // The bridge is moved away from its place without touching the length. Otherwise it would
    // already stand at 101 and the click would prove nothing.
    f->klods->move(300, top);
    // The counts are taken before the click, to show that it draws no stroke and plays no sound.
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
    QVERIFY(pairEnabled(f.form(), Direction::Right));
}

// The tests build widgets, so this main creates the application object they need.
QTEST_MAIN(TestBridge)
#include "tst_bridge.moc"
