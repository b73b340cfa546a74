// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on its own X server, played through a private sound server whose every byte
// is kept, and driven with real mouse and key events as a pupil drives it.
#include "captured_sound.h"
#include "desktop.h"

#include <QRect>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <memory>

using tonavik::test::CapturedSound;
using tonavik::test::Difference;
using tonavik::test::RunningProgram;
using tonavik::test::Sound;
using tonavik::test::WaitUntil;
using tonavik::test::XServer;

namespace {

// Where the pupil clicks, in the window's client area.
const QPoint StartButton(312, 484);
const QPoint ListenButton(348, 460);
const QPoint SingleStringsButton(348, 492);
const QPoint RightDoubleArrow(412, 425);
const QPoint LengthReadout(644, 228);
const QPoint FrequencyReadout(708, 228);
const QPoint EntryClose(528, 340);
const QPoint PartialsButton(588, 24);
const QPoint PartialsBack(568, 346);
const QPoint Exercise1(61, 428);
const QPoint Exercise2(61, 460);
const QPoint ExerciseBack(537, 412);
const QPoint SpectrumView(648, 296);
const QPoint BaseFrequencySlider(569, 68);
const QPoint BaseFrequencyTrough(669, 68); // right of the thumb at 220 Hz

const QRect DefaultPreset(68, 318, 57, 17);   // only the open partials editor shows anything here
const QRect ExerciseButtons(24, 416, 48, 57); // left of the exercise texts
const QRect ListenCaption(181, 453, 335, 15); // inside the button's focus frame

// The strings' heights, and the middle of the upper fan (point 50 of its curves).
constexpr int UpperY = 158;
constexpr int LowerY = 226;
constexpr int UpperMiddle = 315;

constexpr QRgb Grey = qRgb(128, 128, 128);

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

int greyPixels(const QImage& shot, int x, int y)
{
    int count = 0;
    for (int row = y - 16; row <= y + 16; ++row)
        count += shot.pixel(x, row) == Grey;
    return count;
}

bool hasBlack(const QImage& shot, int x, int y)
{
    for (int row = y - 3; row <= y + 3; ++row)
        if (isBlack(shot.pixel(x, row)))
            return true;
    return false;
}

// Across a fan of seven grey curves, or across a black string at rest.
bool vibrates(const QImage& shot, int x, int y)
{
    return greyPixels(shot, x, y) >= 5;
}
bool atRest(const QImage& shot, int x, int y)
{
    return greyPixels(shot, x, y) == 0 && hasBlack(shot, x, y);
}

// The middle of the lower fan, which begins at (1000 - length) x 0.555 + 39 and ends at 590.
int lowerMiddle(int bridgeX)
{
    return (bridgeX + 590) / 2;
}

// Left edge of the red bridge, from its fill; -1 when it is not to be seen.
int bridgeLeft(const QImage& shot)
{
    for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, 240) == qRgb(255, 0, 0))
            return x - 1;
    return -1;
}

bool hasRed(const QImage& shot, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qRed(shot.pixel(x, y)) > 200 && qGreen(shot.pixel(x, y)) < 80)
                return true;
    return false;
}

bool blank(const QImage& shot, const QRect& area)
{
    const QRgb background = shot.pixel(3, 300);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) != background)
                return false;
    return true;
}

// A spectrum bar: white inside a one-pixel black outline, on the window background.
bool barAt(const QImage& shot, int left, int top, int height)
{
    const int middle = top + height / 2;
    return isBlack(shot.pixel(left + 4, top)) && isBlack(shot.pixel(left + 4, top + height - 1)) &&
           isBlack(shot.pixel(left, middle)) && isBlack(shot.pixel(left + 8, middle)) &&
           shot.pixel(left + 4, top + 1) == qRgb(255, 255, 255) && shot.pixel(left + 4, top - 1) == shot.pixel(3, 300);
}

bool noBarAt(const QImage& shot, int left, int top)
{
    return !isBlack(shot.pixel(left + 4, top)) && shot.pixel(left + 4, top + 2) != qRgb(255, 255, 255);
}

} // namespace

// A step that failed ends the test there, not only the helper.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class tst_Pupil : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void greeting();
    void lessonPath_data();
    void lessonPath();
    void holdingTheDoubleArrow();
    void singleStrings();
    void spectrumBars();
    void refusalClosedWithEnter();
    void clicksOnGreyedControlsDuringSound();

private:
    RunningProgram& program() { return *m_program; }
    bool greetingOver();
    void startLesson();
    void typeValue(const QPoint& readout, const QString& value);
    QImage shotDuringSound(qint64 from, qint64 length);
    void clickGreyedControlsDuring(qint64 from, qint64 length);

    // Destroyed in reverse: the program, then its X server, then its sound.
    std::unique_ptr<CapturedSound> m_sound;
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<RunningProgram> m_program;
};

void tst_Pupil::init()
{
    m_sound = std::make_unique<CapturedSound>();
    QVERIFY2(m_sound->isReady(), qPrintable(m_sound->errorString()));
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->isReady(), qPrintable(m_x->errorString()));
    QProcessEnvironment environment = m_sound->environment();
    // The same places in English: the language comes from the desktop's, as on a pupil's machine.
    if (qstrcmp(QTest::currentDataTag(), "English") == 0) {
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    }
    m_program = std::make_unique<RunningProgram>(*m_x, QStringLiteral(TONAVIK_BINARY_DIR "/tonavik"), environment);
    QVERIFY2(m_program->window(), "the program showed no window captioned Tonavik");
}

void tst_Pupil::cleanup()
{
    const bool stillRunning = m_program && m_program->isRunning();
    const qint64 groups[] = {m_program ? m_program->pid() : 0, m_x ? m_x->pid() : 0};
    m_program.reset();
    m_x.reset();
    m_sound.reset();
    QVERIFY2(stillRunning, "the program ended on its own");
    for (qint64 group : groups)
        QVERIFY2(group <= 0 || (::kill(-static_cast<pid_t>(group), 0) == -1 && errno == ESRCH),
                 "a started process outlived the test");
}

bool tst_Pupil::greetingOver()
{
    const qint64 greeting = Sound(2000, 100, 220, 249).size();
    return WaitUntil([&] { return m_sound->size() >= greeting; }, 20000) &&
           WaitUntil(
               [&] {
                   const QImage shot = program().screenshot();
                   return atRest(shot, UpperMiddle, UpperY) && atRest(shot, lowerMiddle(103), LowerY);
               },
               5000);
}

void tst_Pupil::startLesson()
{
    QVERIFY2(greetingOver(), "the greeting did not end with the strings at rest");
    program().click(StartButton.x(), StartButton.y());
    QVERIFY2(WaitUntil([&] { return bridgeLeft(program().screenshot()) == 37; }, 3000),
             "START did not bring the bridge to 1000 mm");
}

// A click on a readout, the old value replaced by the typed one, and LUK.
void tst_Pupil::typeValue(const QPoint& readout, const QString& value)
{
    program().click(readout.x(), readout.y());
    QVERIFY2(WaitUntil([&] { return bridgeLeft(program().screenshot()) == -1; }, 3000),
             "the value-entry panel did not open");
    program().key(QStringLiteral("ctrl+a"));
    program().type(value);
    program().click(EntryClose.x(), EntryClose.y());
}

// The window while a sound plays: taken once the sound's first bytes have reached the device, and
// null unless it was taken before the last of them.
QImage tst_Pupil::shotDuringSound(qint64 from, qint64 length)
{
    if (!WaitUntil([&] { return m_sound->size() >= from + 4000; }, 15000))
        return {};
    const QImage shot = program().screenshot();
    return m_sound->size() < from + length ? shot : QImage();
}

// "Vis frekvenser", the partials editor and the base frequency, each greyed while the sound plays.
void tst_Pupil::clickGreyedControlsDuring(qint64 from, qint64 length)
{
    QVERIFY2(WaitUntil([&] { return m_sound->size() >= from + 4000; }, 15000), "the sound did not begin");
    for (const QPoint& control : {SpectrumView, PartialsButton, BaseFrequencyTrough})
        program().click(control.x(), control.y());
    QVERIFY2(m_sound->size() < from + length, "the clicks came after the sound");
}

void tst_Pupil::greeting()
{
    const QByteArray expected = Sound(2000, 100, 220, 249);
    const QImage during = shotDuringSound(0, expected.size());
    QVERIFY2(!during.isNull(), "no picture while the greeting sounded");
    QVERIFY(vibrates(during, UpperMiddle, UpperY));
    QVERIFY(vibrates(during, lowerMiddle(103), LowerY));
    QCOMPARE(bridgeLeft(during), 101);
    QVERIFY2(hasRed(during, QRect(64, 472, 497, 25)), "START is not painted");

    QVERIFY2(greetingOver(), "the strings are not at rest after the greeting");
    const QString difference = Difference(m_sound->bytes(), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Nothing pressed: every timer of the program has stopped, so it sleeps.
    QThread::msleep(300);
    const qint64 before = program().wakeUps();
    QThread::sleep(2);
    const qint64 wakeUps = program().wakeUps() - before;
    QVERIFY2(wakeUps <= 2, qPrintable(QStringLiteral("%1 wake-ups in 2 s of idling").arg(wakeUps)));
}

void tst_Pupil::lessonPath_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Danish") << false;
    QTest::newRow("English") << true;
}

void tst_Pupil::lessonPath()
{
    QFETCH(bool, english);
    STEP(startLesson());
    // Other words on the listening button than in Danish, at the same place.
    static QImage danishCaption;
    const QImage caption = program().screenshot().copy(ListenCaption);
    if (!english)
        danishCaption = caption;
    else if (!danishCaption.isNull())
        QVERIFY2(caption != danishCaption, "the listening button is captioned as in Danish");
    program().click(PartialsButton.x(), PartialsButton.y());
    QVERIFY2(WaitUntil([&] { return !blank(program().screenshot(), DefaultPreset); }, 3000),
             "the partials editor did not open");
    // Its "Tilbage" stays disabled until the pupil has listened once.
    program().click(PartialsBack.x(), PartialsBack.y());
    QThread::msleep(300);
    QVERIFY(!blank(program().screenshot(), DefaultPreset));

    STEP(typeValue(LengthReadout, QStringLiteral("500")));
    QVERIFY2(WaitUntil([&] { return bridgeLeft(program().screenshot()) == 314; }, 3000),
             "a typed 500 mm did not move the bridge to x 314");

    const QByteArray together = Sound(3000, 100, 220, 440);
    const qint64 start = m_sound->size();
    program().click(ListenButton.x(), ListenButton.y());
    const QImage during = shotDuringSound(start, together.size());
    QVERIFY2(!during.isNull(), "no picture while the strings sounded");
    QVERIFY(vibrates(during, UpperMiddle, UpperY));
    QVERIFY(vibrates(during, lowerMiddle(316), LowerY));
    QVERIFY2(WaitUntil(
                 [&] {
                     const QImage shot = program().screenshot();
                     return atRest(shot, UpperMiddle, UpperY) && atRest(shot, lowerMiddle(316), LowerY);
                 },
                 6000),
             "the strings are not at rest after the sound");
    const QString difference = Difference(m_sound->bytes().mid(start), together);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    program().click(PartialsBack.x(), PartialsBack.y());
    QVERIFY2(WaitUntil([&] { return blank(program().screenshot(), DefaultPreset); }, 3000),
             "\"Tilbage\" did not close the partials editor");
    QVERIFY2(!blank(program().screenshot(), ExerciseButtons), "the exercise buttons did not appear");

    // Exercise 1 covers the strings and the listening button; exercise 2 lies under the button.
    const QImage instrument = program().screenshot();
    for (const QPoint& exercise : {Exercise1, Exercise2}) {
        program().click(exercise.x(), exercise.y());
        QVERIFY2(WaitUntil([&] { return !hasBlack(program().screenshot(), UpperMiddle, UpperY); }, 3000),
                 "the exercise text does not cover the strings");
        const QImage text = program().screenshot();
        QVERIFY(blank(text, ExerciseButtons));
        QCOMPARE(text.copy(ListenCaption) == instrument.copy(ListenCaption), exercise == Exercise2);
        program().click(ExerciseBack.x(), ExerciseBack.y());
        QVERIFY2(WaitUntil([&] { return atRest(program().screenshot(), UpperMiddle, UpperY); }, 3000),
                 "\"Tilbage\" did not bring the strings back");
        QVERIFY(!blank(program().screenshot(), ExerciseButtons));
    }

    // 330 Hz over a 220 Hz string of 1000 mm: 666.7 mm.
    STEP(typeValue(FrequencyReadout, QStringLiteral("330")));
    QVERIFY2(WaitUntil([&] { return bridgeLeft(program().screenshot()) == 222; }, 3000),
             "a typed 330 Hz did not move the bridge to x 222");
}

void tst_Pupil::holdingTheDoubleArrow()
{
    STEP(startLesson());
    program().mouseDown(RightDoubleArrow.x(), RightDoubleArrow.y());
    QList<int> held;
    for (int i = 0; i < 4; ++i) {
        QThread::msleep(250);
        held << bridgeLeft(program().screenshot());
    }
    program().mouseUp();
    QThread::msleep(200);
    const int released = bridgeLeft(program().screenshot());
    QThread::msleep(500);
    const int later = bridgeLeft(program().screenshot());

    QStringList places;
    for (int left : held)
        places << QString::number(left);
    for (int i = 1; i < held.size(); ++i)
        QVERIFY2(held[i] > held[i - 1], qPrintable(QStringLiteral("bridge at ") + places.join(", ") + " while held"));
    QVERIFY(held[0] > 37);
    QVERIFY(released >= held.last());
    QCOMPARE(later, released);
}

void tst_Pupil::singleStrings()
{
    STEP(startLesson());
    STEP(typeValue(LengthReadout, QStringLiteral("500")));
    QVERIFY(WaitUntil([&] { return bridgeLeft(program().screenshot()) == 314; }, 3000));

    const QByteArray sounds[] = {Sound(1500, 100, 220, 220), Sound(500, 0, 220, 440), Sound(1500, 100, 440, 440),
                                 Sound(500, 0, 220, 440), Sound(3000, 100, 220, 440)};
    // Which string vibrates while each of the three tones sounds: upper, lower, both.
    const bool upper[] = {true, false, true};
    const bool lower[] = {false, true, true};
    const qint64 start = m_sound->size();
    program().click(SingleStringsButton.x(), SingleStringsButton.y());
    qint64 at = start;
    for (int i = 0; i < 5; ++i) {
        if (i % 2 == 0) {
            const QImage shot = shotDuringSound(at, sounds[i].size());
            QVERIFY2(!shot.isNull(), qPrintable(QStringLiteral("no picture during sound %1").arg(i + 1)));
            QCOMPARE(vibrates(shot, UpperMiddle, UpperY), upper[i / 2]);
            QCOMPARE(atRest(shot, UpperMiddle, UpperY), !upper[i / 2]);
            QCOMPARE(vibrates(shot, lowerMiddle(316), LowerY), lower[i / 2]);
            QCOMPARE(atRest(shot, lowerMiddle(316), LowerY), !lower[i / 2]);
        }
        at += sounds[i].size();
    }
    QVERIFY2(WaitUntil(
                 [&] {
                     const QImage shot = program().screenshot();
                     return atRest(shot, UpperMiddle, UpperY) && atRest(shot, lowerMiddle(316), LowerY);
                 },
                 8000),
             "the strings are not at rest after the sequence");
    const QString difference =
        Difference(m_sound->bytes().mid(start), sounds[0] + sounds[1] + sounds[2] + sounds[3] + sounds[4]);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_Pupil::spectrumBars()
{
    STEP(startLesson());
    program().click(SpectrumView.x(), SpectrumView.y());
    QVERIFY2(WaitUntil([&] { return barAt(program().screenshot(), 96, 84, 62); }, 3000),
             "no spectrum bar for the first partial");
    QThread::msleep(200); // the arrowheads come again a few ticks later
    const QImage shot = program().screenshot();

    // 220 Hz and 1000 mm at 1200 Hz zoom: both rows alike, the default timbre's heights.
    const int lefts[] = {96, 197, 299, 400, 501};
    const int heights[] = {62, 32, 20, 17, 14};
    for (int k = 0; k < 5; ++k) {
        QVERIFY2(barAt(shot, lefts[k], 146 - heights[k], heights[k]),
                 qPrintable(QStringLiteral("row 1, bar %1").arg(k + 1)));
        QVERIFY2(barAt(shot, lefts[k], 239 - heights[k], heights[k]),
                 qPrintable(QStringLiteral("row 2, bar %1").arg(k + 1)));
    }
    QVERIFY(noBarAt(shot, 602, 136));
    QVERIFY(noBarAt(shot, 602, 229));
    QVERIFY2(!blank(shot, QRect(84, 151, 30, 20)), "the first bar has no frequency label");
    QVERIFY2(isBlack(shot.pixel(300, 147)) && isBlack(shot.pixel(300, 240)), "no frequency axes");
    QVERIFY2(isBlack(shot.pixel(587, 142)) && isBlack(shot.pixel(587, 235)), "no arrowheads");
    QCOMPARE(bridgeLeft(shot), -1);
    QVERIFY2(!hasBlack(shot, 350, UpperY) && !hasBlack(shot, 350, LowerY), "the strings are still shown");
}

void tst_Pupil::refusalClosedWithEnter()
{
    STEP(startLesson());
    // 440 Hz over a string of 30 mm: 14667 Hz, more than 22050 samples a second can carry.
    // A click gives the slider the keyboard, wherever it lands; End takes it to 4400.
    program().click(BaseFrequencySlider.x(), BaseFrequencySlider.y());
    program().key(QStringLiteral("End"));
    STEP(typeValue(LengthReadout, QStringLiteral("30")));
    QVERIFY(WaitUntil([&] { return bridgeLeft(program().screenshot()) == 574; }, 3000));

    const qint64 before = m_sound->size();
    program().click(ListenButton.x(), ListenButton.y());
    QVERIFY2(WaitUntil([&] { return program().windows().size() == 2; }, 5000), "no message box captioned Tonavik");
    QThread::msleep(300);
    QCOMPARE(m_sound->size(), before);

    program().key(QStringLiteral("Return"));
    QVERIFY2(WaitUntil([&] { return program().windows().size() == 1; }, 3000), "Enter did not close the message");
    QVERIFY2(WaitUntil(
                 [&] {
                     const QImage shot = program().screenshot();
                     return atRest(shot, UpperMiddle, UpperY) && atRest(shot, lowerMiddle(577), LowerY);
                 },
                 3000),
             "the sequence did not end with the strings at rest");
    QCOMPARE(m_sound->size(), before);
}

// Clicks queue up while a sound plays; those on controls greyed at its end are lost, whatever the
// sequence does next.
void tst_Pupil::clicksOnGreyedControlsDuringSound()
{
    STEP(clickGreyedControlsDuring(0, Sound(2000, 100, 220, 249).size()));
    STEP(startLesson());

    const qint64 together = Sound(3000, 100, 220, 220).size();
    // The window once the sequence is over; null if the sound did not end.
    auto listen = [&](const QPoint& button, qint64 length, bool clickGreyed) {
        const qint64 start = m_sound->size();
        program().click(button.x(), button.y());
        if (clickGreyed)
            clickGreyedControlsDuring(start, length);
        if (!WaitUntil([&] { return m_sound->size() >= start + length; }, 15000))
            return QImage();
        // No control under the pointer: a hovered one looks different.
        m_x->run(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(program().window()),
                  QStringLiteral("1"), QStringLiteral("1")});
        QThread::msleep(400);
        return program().screenshot();
    };
    const QImage listened = listen(ListenButton, together, false);
    QVERIFY(!listened.isNull());
    QVERIFY2(listen(ListenButton, together, true) == listened,
             "a click on a greyed control acted after the listen-together sound");

    // The single-strings sequence, clicked at during its first sound.
    const qint64 first = Sound(1500, 100, 220, 220).size();
    const qint64 all = 2 * first + 2 * Sound(500, 0, 220, 220).size() + together;
    const QImage single = listen(SingleStringsButton, all, false);
    QVERIFY(!single.isNull());
    listen(SingleStringsButton, first, true);
    QVERIFY2(WaitUntil([&] { return program().screenshot() == single; }, 10000),
             "a click on a greyed control acted after the single-strings sequence");
}

QTEST_GUILESS_MAIN(tst_Pupil)
#include "tst_pupil.moc"
