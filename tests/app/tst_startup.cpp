// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/sound/wave_image.h"
#include "core/timbre/partials.h"
#include "support/form_fixture.h"

using namespace tonavik;

namespace {

// The cast gives QCOMPARE an int to set against a plain literal, as both its sides must have the
// same type.
int greyStrokes(TForm1& f)
{
    return int(std::count_if(f.strokes().begin(), f.strokes().end(), [](const Stroke& s) { return s.rgb == Grey; }));
}

} // namespace

// Qt Test runs initTestCase first and cleanupTestCase last, and takes a slot ending in _data as
// the source of rows for its namesake. The shared m_unshown is only read, for the state rows;
// tests that drive the form build their own, so no tick or click leaks from one test into another.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Nothing may tick before the values are read, so the window stays unshown.
    void initTestCase() { m_unshown = std::make_unique<FormFixture>(false); }
    void cleanupTestCase() { m_unshown.reset(); }
    void stateAfterFormCreate_data();
    void stateAfterFormCreate();
    void windowAfterFormCreate();
    void timer1ActsOnceOnItsFourthTick();
    void greetingPlaysTheWholeToneOnce();
    void beforeStartOnlyBridgeAndListeningAreUsable_data();
    void beforeStartOnlyBridgeAndListeningAreUsable();
    void greetingUnderTheEventLoop();

private:
    std::unique_ptr<FormFixture> m_unshown;
};

// Reads the fields into rows before the first row is checked, so one wrong field fails alone and
// the rest are still reported.
void TestStartup::stateAfterFormCreate_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    FormFixture& f = *m_unshown;
    const InstrumentState& s = f.form();
    // Passing through double parameters lets whole-number and fractional fields share one pair of
    // columns.
    auto row = [](const char* name, double actual, double expected) { QTest::newRow(name) << actual << expected; };
    row("RowShift1", s.RowShift1, 30);
    row("RowShift2", s.RowShift2, 5);
    row("BarScale", s.BarScale, 60);
    row("ZoomHz", s.ZoomHz, 1200);
    row("ToneVolume", s.ToneVolume, 100);
    row("ToneDurationMs", s.ToneDurationMs, 2000);
    row("StartupTicks", s.StartupTicks, 0);
    row("ArrowTicks", s.ArrowTicks, 0);
    row("SequenceStep", s.SequenceStep, 0);
    row("StringLeftX", s.StringLeftX, 0);
    // Still 0 here, although windowAfterFormCreate finds klods at x 101 in a form just as new.
    row("BridgeX", s.BridgeX, 0);
    row("StringRightX", s.StringRightX, 0);
    row("ToneFreqA", s.ToneFreqA, 220);
    // 249 agrees with 220 * 1000 / 885 = 248.59 rounded to a whole number; frek2 shows the same
    // value as 248,6Hz.
    row("ToneFreqB", s.ToneFreqB, 249);
    row("Length2", s.Length2, 885);
    row("SavedLength2", s.SavedLength2, 0);
    row("BaseFrequency", s.BaseFrequency, 220);
    const double defaultTimbre[8] = {1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0};
    for (int k = 0; k < 8; ++k) {
        row(qPrintable(QStringLiteral("DefaultPartialAmp[%1]").arg(k + 1)), s.DefaultPartialAmp[k], defaultTimbre[k]);
        row(qPrintable(QStringLiteral("PartialAmp[%1]").arg(k + 1)), s.PartialAmp[k], defaultTimbre[k]);
    }
    // Row 1 is sojle11 .. sojle18 and PLff11 .. PLff18, row 2 the same names with a 2.
    int filled = 0;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) {
            const QString place = QStringLiteral("%1%2").arg(r + 1).arg(k + 1);
            // The pointers are tested before their names are read, so an empty place lowers the
            // count instead of crashing. For r = 1 and k = 2 the place is "23", and the pair must
            // be sojle23 and PLff23.
            filled += s.SpectrumBar[r][k] && s.SpectrumBar[r][k]->objectName() == QLatin1String("sojle") + place &&
                      s.SpectrumLabel[r][k] && s.SpectrumLabel[r][k]->objectName() == QLatin1String("PLff") + place;
        }
    row("SpectrumBar and SpectrumLabel filled", filled, 16);
    row("BarRowShift[1]", s.BarRowShift[0], 30);
    row("BarRowShift[2]", s.BarRowShift[1], 5);
}

void TestStartup::stateAfterFormCreate()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    // For doubles QCOMPARE allows a tiny relative error, but none where the expected value is 0.
    QCOMPARE(actual, expected);
}

void TestStartup::windowAfterFormCreate()
{
    FormFixture f(false);
    QCOMPARE(f->size(), QSize(762, 524));
    QCOMPARE(f->klods->x(), 101);
    QCOMPARE(f->streng2->text(), QStringLiteral("885"));
    QCOMPARE(f->frek2->text(), QStringLiteral("248,6Hz"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("220Hz"));
    QCOMPARE(f.enabledNames(), QStringList());
    QVERIFY(f->Timer1->isActive());
    QVERIFY(f->Timer2->isActive());
    QVERIFY(!f->Timer6->isActive());
    QVERIFY(f.player().images.empty());
}

// Calls the handler by hand, so the count does not depend on the timer's interval: three calls
// draw nothing grey, and the fourth draws 14 strokes and stops the timer.
void TestStartup::timer1ActsOnceOnItsFourthTick()
{
    FormFixture f(false);
    QCOMPARE(greyStrokes(f.form()), 0);
    for (int tick = 1; tick <= 3; ++tick) {
        f->Timer1Timer();
        QCOMPARE(greyStrokes(f.form()), 0);
        QVERIFY(f->Timer1->isActive());
    }
    f->Timer1Timer();
    QCOMPARE(greyStrokes(f.form()), 14);
    QVERIFY(!f->Timer1->isActive());
    // Empties the area first, so that anything a fifth call drew would show as a count above 0.
    f->ClearStringArea();
    f->Timer1Timer();
    QCOMPARE(greyStrokes(f.form()), 0);
}

void TestStartup::greetingPlaysTheWholeToneOnce()
{
    FormFixture f;
    f.finishGreeting();
    QCOMPARE(f.player().images.size(), std::size_t(1));
    // The arguments are the starting ToneDurationMs, ToneVolume, ToneFreqA and ToneFreqB. The size
    // check above returns on failure, so index 0 exists here.
    QVERIFY(f.player().images[0] == WaveImagePlain(2000, 100, 220, 249, DefaultTimbre));
    QCOMPARE(f->SequenceStep, 5);
    QVERIFY(f.messages.isEmpty());
}

void TestStartup::beforeStartOnlyBridgeAndListeningAreUsable_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("not yet shown") << false;
}

void TestStartup::beforeStartOnlyBridgeAndListeningAreUsable()
{
    QFETCH(bool, shown);
    FormFixture f(shown);
    f.finishGreeting();
    // The lists are compared in order, so the names must come in just this sequence.
    QCOMPARE(f.enabledNames(), QStringList({"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "Button1", "Button2"}));
    QCOMPARE(f->Length2, 885.0);
    QCOMPARE(f->klods->x(), 101);
}

// The real timers, with nothing driven by hand: Timer1 stops itself after four ticks, and the
// greeting plays once and takes the focus from wherever it was to START.
void TestStartup::greetingUnderTheEventLoop()
{
    FormFixture f(false);
    // Focus starts on another control, so finding it on START at the end proves that the greeting
    // moved it.
    f->Edit1->setFocus();
    f->show();
    f->activateWindow();
    // hasFocus() is true only in the active window, so the last check depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QTRY_VERIFY(!f->Timer1->isActive() && !f->Timer2->isActive());
    // Leaves time for a stray extra tick, which would upset the counts below.
    QTest::qWait(30);
    QCOMPARE(f->StartupTicks, 4);
    QCOMPARE(f->SequenceStep, 5);
    QCOMPARE(f.player().images.size(), std::size_t(1));
    QVERIFY(f->START->hasFocus());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
