// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScreen>
#include <QTest>

#include "core/sound/wave_image.h"
#include "core/timbre/partials.h"
#include "support/form_fixture.h"

using namespace tonavik;

namespace {

// The two timed demonstrations under test. ListenTogether starts in Button1Click and advances in
// Timer2Timer; SingleStrings starts in Button2Click and advances in Timer6Timer. The helpers below
// map a value to its handler or timer, so one test body serves both. Both count in SequenceStep,
// which ends at 5 for ListenTogether and at 13 for SingleStrings.
enum Sequence { ListenTogether, SingleStrings };

// One expected call to the player. step is the value of SequenceStep at that moment; the other
// fields are the arguments from which the test rebuilds the image. A volume of 0 makes a pause,
// which is played like any other sound and counts as one.
struct Sound {
    int step;
    int durationMs;
    int volume;
    double freqA;
    double freqB;
};

} // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed here and opened again below.
Q_DECLARE_METATYPE(Sequence)
Q_DECLARE_METATYPE(QList<Sound>)

namespace {

// Expected results of enabledNames(), compared element by element, so the order of the names
// counts as well. The two lists for 1000 mm lack BitBtn2 and BitBtn4, which stay disabled at that
// length.
const QStringList None;
const QStringList Listening = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "Button1", "Button2"};
const QStringList ListeningAt1000 = {"BitBtn1", "BitBtn3", "Button1", "Button2"};
const QStringList AllAt1000 = {"BitBtn1",   "BitBtn3", "Button1",      "Button2",    "PartialtonerGem",
                               "Visstreng", "Visfrek", "Partialtoner", "ScrollBar1", "ScBredde"};
const QStringList All = {"BitBtn1",         "BitBtn2",   "BitBtn3", "BitBtn4",      "Button1",    "Button2",
                         "PartialtonerGem", "Visstreng", "Visfrek", "Partialtoner", "ScrollBar1", "ScBredde"};

// Calls the click handler directly, so neither the focus nor the enabled state of the button plays
// a part. Tests about keys and mouse use press() or FormFixture::click() instead.
void start(TForm1& f, Sequence sequence)
{
    sequence == ListenTogether ? f.Button1Click() : f.Button2Click();
}

QTimer* timerOf(TForm1& f, Sequence sequence)
{
    return sequence == ListenTogether ? f.Timer2 : f.Timer6;
}

void tick(TForm1& f, Sequence sequence)
{
    sequence == ListenTogether ? f.Timer2Timer() : f.Timer6Timer();
}

// The timer and the handler have to belong to the same sequence. For a run from the start, callers
// expect 5 with ListenTogether and 13 with SingleStrings.
int run(FormFixture& f, Sequence sequence)
{
    return f.runSequence(timerOf(f.form(), sequence),
                         sequence == ListenTogether ? &TForm1::Timer2Timer : &TForm1::Timer6Timer);
}

// Keys go where a keyboard sends them: to the control that has the focus, or to the window.
void press(TForm1& f, Qt::Key key)
{
    // The form is asked for its focus widget, not the application, so this works from the focus
    // the window remembers even while it is not the active window.
    QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, key);
}

// Whether the pupil sees the control and can use it: shown, enabled and not under a cover.
bool reachable(TForm1& f, QWidget* w)
{
    // childAt() finds the topmost visible child at the centre of w. Another control there means
    // that w is covered; a child of w does not, hence isAncestorOf(). A null result, as for a
    // centre outside the form, counts as unreachable.
    const QWidget* top = f.childAt(w->mapTo(&f, w->rect().center()));
    return w->isVisible() && w->isEnabled() && top && (top == w || w->isAncestorOf(top));
}

// The controls that Tab visits, once round.
QList<QWidget*> tabRound(TForm1& f)
{
    QList<QWidget*> stops;
    // Ends when the focus lands on a control already listed. If the round starts on a stop, that
    // control comes last in the list, and the closing Tab leaves the focus on the first entry, one
    // place further than before the call. The limit of 100 ends a round that never repeats.
    for (int i = 0; i < 100; ++i) {
        press(f, Qt::Key_Tab);
        if (stops.contains(f.focusWidget()))
            break;
        stops << f.focusWidget();
    }
    return stops;
}

// Grey pixels of the window surface itself (not of a control standing on it) in the string area,
// as the screen shows them.
int greyOnScreen(TForm1& f)
{
    // grabWindow() reads what the screen holds, whereas QWidget::grab() would render the form anew
    // and so hide a missing repaint. The loops use the same x and y for the image and for
    // childAt(), so image pixels and widget coordinates have to match one to one.
    const QImage shot = f.screen()->grabWindow(f.winId()).toImage();
    int grey = 0;
    for (int y = 64; y < 345; ++y)
        for (int x = 16; x < 625; ++x)
            grey += shot.pixel(x, y) == qRgb(128, 128, 128) && !f.childAt(x, y);
    return grey;
}

} // namespace

// Qt Test runs a _data slot first and then its test once per row. A test builds a fresh
// FormFixture, so rows share no state, brings it past the greeting, starts a sequence and drives
// the timer handler by direct calls instead of waiting for intervals. The player of the fixture
// records the images and calls onPlay at each sound, which lets a test look at the form in that
// very moment.
class TestSequences : public QObject {
    Q_OBJECT

private slots:
    void enabledAfterEachTick_data();
    void enabledAfterEachTick();
    void arrowsAfterSequenceFollowLength_data();
    void arrowsAfterSequenceFollowLength();
    void soundsOfEachStep_data();
    void soundsOfEachStep();
    void singleStringsDrawNothingInSpectrumView();
    void listenTogetherInSpectrumViewPlaysAtOnce();
    void refusalShownOncePerSound_data();
    void refusalShownOncePerSound();
    void startingOneSequenceStopsTheOther_data();
    void startingOneSequenceStopsTheOther();
    void pictureIsOnScreenWhileItSounds_data();
    void pictureIsOnScreenWhileItSounds();
    void focusStaysWithThePupil_data();
    void focusStaysWithThePupil();
    void onlyTheGreetingWaitsForTheWindow_data();
    void onlyTheGreetingWaitsForTheWindow();
};

void TestSequences::enabledAfterEachTick_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<bool>("afterStart");
    QTest::addColumn<bool>("spectrumView");
    QTest::addColumn<QList<QStringList>>("expected"); // after the click, then after each tick

    // One list after the click and one per tick: 1 + 12 + 1 = 14 entries for 13 ticks. Everything
    // stays disabled until the last tick enables the controls again.
    const QList<QStringList> singleStrings =
        QList<QStringList>{AllAt1000} + QList<QStringList>(12, None) + QList<QStringList>{AllAt1000};
    QTest::newRow("listen together before START")
        << ListenTogether << false << false
        << QList<QStringList>{All, None, Listening, Listening, Listening, Listening};
    // Controls come back in two stages: the arrows and listening buttons after tick 2, the rest
    // after tick 4. In the row before START the rest does not return within the five ticks.
    QTest::newRow("listen together after START")
        << ListenTogether << true << false
        << QList<QStringList>{AllAt1000, None, ListeningAt1000, ListeningAt1000, AllAt1000, AllAt1000};
    QTest::newRow("single strings, string view") << SingleStrings << true << false << singleStrings;
    QTest::newRow("single strings, spectrum view") << SingleStrings << true << true << singleStrings;
}

void TestSequences::enabledAfterEachTick()
{
    QFETCH(Sequence, sequence);
    QFETCH(bool, afterStart);
    QFETCH(bool, spectrumView);
    QFETCH(QList<QStringList>, expected);
    FormFixture f;
    afterStart ? f.startLesson() : f.finishGreeting();
    if (spectrumView)
        f->Visfrek->setChecked(true);

    start(f.form(), sequence);
    // The state after the click is recorded before any tick, so seen and expected line up index by
    // index. The cap of 100 entries turns a sequence that never stops into a failed comparison
    // instead of a hang.
    QList<QStringList> seen{f.enabledNames()};
    while (timerOf(f.form(), sequence)->isActive() && seen.size() < 100) {
        tick(f.form(), sequence);
        seen << f.enabledNames();
    }
    QCOMPARE(seen, expected);
    QCOMPARE(f->SequenceStep, sequence == ListenTogether ? 5 : 13);
}

void TestSequences::arrowsAfterSequenceFollowLength_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<double>("length");
    QTest::addColumn<QStringList>("expected");
    const QStringList rightOnly = {"BitBtn1", "BitBtn3"};
    const QStringList allFour = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
    QTest::newRow("listen together, 1000 mm") << ListenTogether << 1000.0 << rightOnly;
    QTest::newRow("listen together, 30 mm") << ListenTogether << 30.0 << allFour;
    QTest::newRow("single strings, 1000 mm") << SingleStrings << 1000.0 << rightOnly;
    QTest::newRow("single strings, 30 mm") << SingleStrings << 30.0 << allFour;
}

void TestSequences::arrowsAfterSequenceFollowLength()
{
    QFETCH(Sequence, sequence);
    QFETCH(double, length);
    QFETCH(QStringList, expected);
    FormFixture f;
    f.startLesson();
    // The sequences disable the arrows on the way, and the end has to restore the set that suits
    // this length, not simply all four.
    f->moveBridgeTo(length);
    start(f.form(), sequence);
    run(f, sequence);
    QCOMPARE(f.enabledNames().filter(QStringLiteral("BitBtn")), expected);
}

void TestSequences::soundsOfEachStep_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("spectrumView");
    QTest::addColumn<QList<Sound>>("expected");
    // The upper string stands at 220 Hz and the lower one at 220 x 1000 / length, so 500 mm gives
    // 440 Hz. One string alone is passed as the same frequency twice. The run holds 1500 + 500 +
    // 1500 + 500 + 3000 = 7000 ms.
    const QList<Sound> at500 = {{2, 1500, 100, 220, 220},
                                {4, 500, 0, 220, 440},
                                {6, 1500, 100, 440, 440},
                                {8, 500, 0, 220, 440},
                                {10, 3000, 100, 220, 440}};
    QTest::newRow("single strings, 500 mm") << SingleStrings << 500.0 << false << at500;
    QTest::newRow("single strings, 500 mm, spectrum view") << SingleStrings << 500.0 << true << at500;
    // The lower string sounds at whole hertz: 248.6 Hz becomes 249.
    QTest::newRow("single strings, 885 mm") << SingleStrings << 885.0 << false
                                            << QList<Sound>{{2, 1500, 100, 220, 220},
                                                            {4, 500, 0, 220, 249},
                                                            {6, 1500, 100, 249, 249},
                                                            {8, 500, 0, 220, 249},
                                                            {10, 3000, 100, 220, 249}};
    QTest::newRow("listen together, 885 mm")
        << ListenTogether << 885.0 << false << QList<Sound>{{2, 3000, 100, 220, 249}};
}

void TestSequences::soundsOfEachStep()
{
    QFETCH(Sequence, sequence);
    QFETCH(double, length);
    QFETCH(bool, spectrumView);
    QFETCH(QList<Sound>, expected);
    FormFixture f;
    f.startLesson();
    if (spectrumView)
        f->Visfrek->setChecked(true);
    f->moveBridgeTo(length);
    // Earlier sounds are dropped, so index 0 is the first sound of the sequence. The step is noted
    // from inside the play call, since SequenceStep has moved on by the time run() returns.
    f.player().images.clear();
    QList<int> steps;
    f.player().onPlay = [&] { steps << f->SequenceStep; };

    start(f.form(), sequence);
    QCOMPARE(run(f, sequence), sequence == ListenTogether ? 5 : 13);
    QVERIFY(!timerOf(f.form(), sequence)->isActive());
    // QCOMPARE leaves the function on a mismatch, so the loop below cannot index past the recorded
    // images.
    QCOMPARE(f.player().images.size(), std::size_t(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        const Sound& s = expected[i];
        QCOMPARE(steps[i], s.step);
        const auto want = WaveImagePlain(s.durationMs, std::uint8_t(s.volume), s.freqA, s.freqB, DefaultTimbre);
        QVERIFY2(f.player().images[i] == want, qPrintable(QStringLiteral("sound of step %1").arg(s.step)));
    }
    QVERIFY(f.messages.isEmpty());
}

void TestSequences::singleStringsDrawNothingInSpectrumView()
{
    FormFixture f;
    f.startLesson();
    f->Visfrek->setChecked(true);
    const auto before = f->strokes().size();
    f->Button2Click();
    run(f, SingleStrings);
    QCOMPARE(f->strokes().size(), before);
    QVERIFY(f->string1->isHidden() && f->string2->isHidden());
}

void TestSequences::listenTogetherInSpectrumViewPlaysAtOnce()
{
    FormFixture f;
    f.startLesson();
    f->Visfrek->setChecked(true);
    f->moveBridgeTo(885);
    f.player().images.clear();
    const auto strokes = f->strokes().size();
    QStringList enabledDuringSound;
    f.player().onPlay = [&] { enabledDuringSound = f.enabledNames(); };

    // In the spectrum view the click handler plays the sound itself and starts neither timer.
    // Controls are disabled and enabled again within this one call, so the disabled state can be
    // seen from onPlay but not afterwards.
    f->Button1Click();
    QCOMPARE(f.player().images.size(), std::size_t(1));
    QVERIFY(f.player().images[0] == WaveImagePlain(3000, 100, 220, 249, DefaultTimbre));
    QCOMPARE(enabledDuringSound, None);
    QCOMPARE(f.enabledNames(), All);
    QVERIFY(!f->Timer2->isActive() && !f->Timer6->isActive());
    QCOMPARE(f->strokes().size(), strokes);
}

void TestSequences::refusalShownOncePerSound_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<int>("reentry"); // 0: none, 1: the handler called from inside the message, 2: real timers
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("expected");
    // At 440 Hz and 30 mm the lower string comes to 440 x 1000 / 30 = 14666.7, shown as 14667 Hz,
    // too high to play. SingleStrings is refused at steps 4, 6, 8 and 10: the pauses at 4 and 8
    // carry both frequencies and are refused although silent. Step 2, the upper string alone,
    // plays.
    const QString both = QStringLiteral("Sample rate of 22050 is too Low to play a tone of 440Hz or 14667Hz");
    const QString lower = QStringLiteral("Sample rate of 22050 is too Low to play a tone of 14667Hz or 14667Hz");
    const QStringList single = {both, lower, both, both};
    const char* modes[] = {"", ", re-entered", ", under the event loop"};
    for (int reentry = 0; reentry < 3; ++reentry) {
        QTest::addRow("listen together%s", modes[reentry])
            << ListenTogether << reentry << QList<int>{2} << QStringList{both};
        QTest::addRow("single strings%s", modes[reentry])
            << SingleStrings << reentry << QList<int>{4, 6, 8, 10} << single;
    }
}

void TestSequences::refusalShownOncePerSound()
{
    QFETCH(Sequence, sequence);
    QFETCH(int, reentry);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);
    FormFixture f;
    f.startLesson();
    // ScrollBar1 counts tenths of a hertz.
    f->ScrollBar1->setValue(4400);
    QCOMPARE(f->BaseFrequency, 440.0);
    f->moveBridgeTo(30);
    f.player().images.clear();
    QList<int> shownAt;
    bool inside = false;
    // Records text and step, then lets ticks in while the message is still open. Mode 1 calls the
    // handler three times, and inside keeps those calls from nesting should one of them show a
    // message. Mode 2 spins the event loop. The expected lists are the same in all modes, so a
    // tick during an open message has to leave the sequence where it is.
    f->showMessage = [&](const QString& text) {
        f.messages << text;
        shownAt << f->SequenceStep;
        if (reentry == 1 && !inside) {
            inside = true;
            for (int i = 0; i < 3; ++i)
                tick(f.form(), sequence);
            inside = false;
        }
        if (reentry == 2)
            QTest::qWait(160); // a modal box lets the timers tick
    };

    start(f.form(), sequence);
    if (reentry == 2)
        QTRY_VERIFY_WITH_TIMEOUT(!timerOf(f.form(), sequence)->isActive(), 15000);
    else
        QCOMPARE(run(f, sequence), sequence == ListenTogether ? 5 : 13);
    QCOMPARE(f.messages, expected);
    QCOMPARE(shownAt, steps);
    QCOMPARE(f->SequenceStep, sequence == ListenTogether ? 5 : 13);
    // Only the upper string alone is low enough to play.
    QCOMPARE(f.player().images.size(), std::size_t(sequence == ListenTogether ? 0 : 1));
    QCOMPARE(f.enabledNames(), All);
}

void TestSequences::startingOneSequenceStopsTheOther_data()
{
    QTest::addColumn<Sequence>("first");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Sequence>("second");
    // Two ticks bring ListenTogether to its sound at step 2; in the next row five ticks bring
    // SingleStrings past its first pause at step 4.
    QTest::newRow("single strings during listen together") << ListenTogether << 2 << SingleStrings;
    QTest::newRow("listen together during single strings") << SingleStrings << 5 << ListenTogether;
}

void TestSequences::startingOneSequenceStopsTheOther()
{
    QFETCH(Sequence, first);
    QFETCH(int, ticks);
    QFETCH(Sequence, second);
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(885);
    start(f.form(), first);
    for (int i = 0; i < ticks; ++i)
        tick(f.form(), first);
    start(f.form(), second);
    QVERIFY(!timerOf(f.form(), first)->isActive());
    QVERIFY(timerOf(f.form(), second)->isActive());
    // A full count shows that the second sequence began at its own first step and did not go on
    // from the SequenceStep the first one left.
    QCOMPARE(run(f, second), second == ListenTogether ? 5 : 13);
    QCOMPARE(f->SequenceStep, second == ListenTogether ? 5 : 13);
    QVERIFY(!f->Timer2->isActive() && !f->Timer6->isActive());
    QCOMPARE(f.enabledNames(), All);
}

void TestSequences::pictureIsOnScreenWhileItSounds_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<QList<bool>>("vibrating"); // for each sound in turn
    QTest::addColumn<bool>("shapesShownAfter");
    QTest::newRow("listen together") << ListenTogether << QList<bool>{true} << true;
    // One entry per sound: string, pause, string, pause, both together. Grey marks a vibrating
    // string, so the pauses expect none.
    QTest::newRow("single strings") << SingleStrings << QList<bool>{true, false, true, false, true} << false;
}

void TestSequences::pictureIsOnScreenWhileItSounds()
{
    QFETCH(Sequence, sequence);
    QFETCH(QList<bool>, vibrating);
    QFETCH(bool, shapesShownAfter);
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(500);
    QCoreApplication::processEvents();
    QList<bool> seen;
    // Handlers are called directly, so nothing but the sequence itself can bring the picture to the screen.
    f.player().onPlay = [&] { seen << (greyOnScreen(f.form()) > 0); };

    start(f.form(), sequence);
    run(f, sequence);
    QCOMPARE(seen, vibrating);
    // The last sound is over, so once the remaining paint events are done no grey may be left.
    QCoreApplication::processEvents();
    QCOMPARE(greyOnScreen(f.form()), 0);
    const QImage after = f->grab().toImage();
    QCOMPARE(after.pixel(300, 157), qRgb(0, 0, 0)); // upper string at rest
    QCOMPARE(f->string1->isVisible(), shapesShownAfter);
    QCOMPARE(f->string2->isVisible(), shapesShownAfter);
}

void TestSequences::focusStaysWithThePupil_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<bool>("spectrumView");
    QTest::addColumn<bool>("exercise2");
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<bool>("tabWhileGreyed");

    for (Sequence sequence : {ListenTogether, SingleStrings}) {
        const char* name = sequence == ListenTogether ? "listen together" : "single strings";
        QTest::addRow("%s", name) << sequence << false << false << false << false;
        QTest::addRow("%s, mouse", name) << sequence << false << false << true << false;
        QTest::addRow("%s, spectrum view", name) << sequence << true << false << false << false;
        QTest::addRow("%s, Tab while greyed", name) << sequence << false << false << false << true;
    }
    QTest::addRow("listen together, spectrum view, mouse") << ListenTogether << true << false << true << false;
    QTest::addRow("listen together, exercise 2") << ListenTogether << false << true << false << false;
    QTest::addRow("listen together, exercise 2, spectrum view") << ListenTogether << true << true << false << false;
    QTest::addRow("listen together, exercise 2, Tab while greyed") << ListenTogether << false << true << false << true;
}

// By keyboard alone (or the first press with the mouse): a listening button, pressed twice, plays
// twice; keys pressed while it is greyed reach nothing that acts; Tab visits only what the pupil
// can use, and a control Tab chose while the button was greyed keeps the focus.
void TestSequences::focusStaysWithThePupil()
{
    QFETCH(Sequence, sequence);
    QFETCH(bool, spectrumView);
    QFETCH(bool, exercise2);
    QFETCH(bool, mouse);
    QFETCH(bool, tabWhileGreyed);
    FormFixture f;
    f.startLesson();
    f->moveBridgeTo(500);
    if (spectrumView)
        f->Visfrek->setChecked(true);
    if (exercise2) {
        f->PartialtonerClick(); // the exercise buttons come with the editor's closing
        f->PartialtonerGemClick();
        // Space on the focused Opg2 has to show MemoOpg2. The focus then goes back to Button1,
        // where the check below expects it in each row.
        f->Opg2->setFocus();
        press(f.form(), Qt::Key_Space);
        QVERIFY(f->MemoOpg2->isVisible());
        f->Button1->setFocus();
    }
    QCOMPARE(f->focusWidget(), f->Button1);
    QWidget* button = sequence == ListenTogether ? f->Button1 : f->Button2;
    // Button2 is reached by Tab rather than by setFocus(), so its place right after Button1 is
    // tested too.
    if (sequence == SingleStrings)
        press(f.form(), Qt::Key_Tab);
    QCOMPARE(f->focusWidget(), button);
    const std::size_t soundsPerRun = sequence == ListenTogether ? 1 : 5;
    QStringList focusWhileSounding;
    f.player().onPlay = [&] { focusWhileSounding << (f->focusWidget() ? f->focusWidget()->objectName() : "none"); };

    f.player().images.clear();
    mouse ? FormFixture::click(button) : press(f.form(), Qt::Key_Space);
    QWidget* tabbedTo = nullptr;
    int ticks = 0;
    // With ListenTogether in the spectrum view the sound is already over and the timer never ran,
    // so the loop is skipped. Otherwise each tick checks the focus if the button is enabled, and
    // tries Tab or other keys if it is greyed.
    while (timerOf(f.form(), sequence)->isActive() && ticks++ < 100) {
        tick(f.form(), sequence);
        if (button->isEnabled()) {
            QCOMPARE(f->focusWidget(), tabbedTo ? tabbedTo : button);
            continue;
        }
        // In the first greyed tick a full round must miss the button and meet nothing disabled or
        // covered. One more Tab picks the control whose focus has to survive the re-enabling. No
        // Space is sent from then on, because it would operate that control.
        if (tabWhileGreyed && !tabbedTo) {
            const QList<QWidget*> stops = tabRound(f.form());
            QVERIFY(!stops.contains(button));
            for (QWidget* w : stops)
                QVERIFY2(reachable(f.form(), w), qPrintable(w->objectName()));
            press(f.form(), Qt::Key_Tab);
            tabbedTo = f->focusWidget();
            QVERIFY(tabbedTo && tabbedTo != &f.form());
            continue;
        }
        if (tabbedTo)
            continue;
        // A key while the button is greyed acts on nothing.
        press(f.form(), Qt::Key_Space);
        press(f.form(), Qt::Key_Return);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join("; ")));
    }
    QCOMPARE(f.player().images.size(), soundsPerRun);
    QCOMPARE(f->SequenceStep, sequence == ListenTogether ? 5 : 13);
    QCOMPARE(focusWhileSounding.size(), qsizetype(soundsPerRun));
    QVERIFY2(!focusWhileSounding.contains("frek1"), qPrintable(focusWhileSounding.join(" ")));
    // The focus rests on another control here, so Space would not press the button and the second
    // run is left out.
    if (tabbedTo) {
        QCOMPARE(f->focusWidget(), tabbedTo);
        return;
    }
    QCOMPARE(f->focusWidget(), button);

    // The second press plays again.
    press(f.form(), Qt::Key_Space);
    run(f, sequence);
    // The images were not cleared in between, so the runs add up: 2 for ListenTogether, 10 for
    // SingleStrings.
    QCOMPARE(f.player().images.size(), 2 * soundsPerRun);
    QCOMPARE(f->focusWidget(), button);
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join("; ")));

    const QList<QWidget*> stops = tabRound(f.form());
    QVERIFY(stops.contains(button));
    for (QWidget* w : stops)
        QVERIFY2(reachable(f.form(), w), qPrintable(w->objectName()));
}

void TestSequences::onlyTheGreetingWaitsForTheWindow_data()
{
    QTest::addColumn<bool>("greeting");
    QTest::addColumn<bool>("afterStart");
    QTest::newRow("the greeting") << true << false;
    QTest::newRow("listen together before START") << false << false;
    QTest::newRow("listen together after START") << false << true;
}

// A window shown but not yet on the screen (as when the window manager has just unmapped it):
// the greeting waits to be seen, a sound the pupil asked for does not.
void TestSequences::onlyTheGreetingWaitsForTheWindow()
{
    QFETCH(bool, greeting);
    QFETCH(bool, afterStart);
    FormFixture f(!greeting);
    if (!greeting) {
        afterStart ? f.startLesson() : f.finishGreeting();
        f.player().images.clear();
        f->hide();
        QCoreApplication::processEvents();
    }
    // The platform tells of the window's exposure later, from the event loop, which no tick here runs.
    f->show();
    if (f->windowHandle()->isExposed())
        QSKIP("this platform exposes a window at once");
    if (!greeting)
        f->Button1Click();
    // The limit of 6 matters for the greeting, which holds at step 2 with its timer running while
    // the window is not exposed. A sequence the pupil started needs 5 ticks and then stops its
    // timer.
    for (int i = 0; i < 6 && f->Timer2->isActive(); ++i)
        f->Timer2Timer();
    QCOMPARE(f.player().images.size(), std::size_t(greeting ? 0 : 1));
    QCOMPARE(f->SequenceStep, greeting ? 2 : 5);

    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    // The greeting now goes on from step 2 to 5 and plays its one sound. In the other rows the
    // sequence has already ended, so no second sound may be added.
    f.runSequence(f->Timer2, &TForm1::Timer2Timer);
    QCOMPARE(f.player().images.size(), std::size_t(1));
    QCOMPARE(f->SequenceStep, 5);
}

QTEST_MAIN(TestSequences)
#include "tst_sequences.moc"
