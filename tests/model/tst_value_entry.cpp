// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include "core/model/value_entry.h"
#include "support/form_fixture.h"

namespace {

// Drives the form through clicks and key presses to check how a pupil types a new length or
// frequency for the lower string, and how the base frequency slider moves both strings' readouts.
// The helpers run in a fixed order: setLength gives a known start, open clicks a readout, enter
// fills the field and presses its LUK button, and the snapshot and visibility helpers tell what
// came of it. An entry is accepted, refused with a message while the panel stays open, or
// cancelled without a message. The test functions build their own FormFixture, so no state passes
// from row to row.
const QString OutOfRangeLength = QStringLiteral("Angiv et tal mellem 30 og 1000.");
const QString OutOfRangeFrequency = QStringLiteral("Frekvensen falder udenfor det område som Redazirad kan spille.");
const QString WhereBaseFrequency =
    QStringLiteral("Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!");

// Callers start the lesson first. With 885 and a base frequency of 220 the lower string reads 220
// * 1000 / 885 = 248,6 Hz, the value that must survive a refused or cancelled entry.
void setLength(FormFixture& f, double mm)
{
    f->moveBridgeTo(mm);
    f->opdatersojlerClick();
}

QLineEdit* field(FormFixture& f, bool forLength)
{
    return forLength ? f->NyStrengFelt : f->NyFrekFelt;
}

QPushButton* luk(FormFixture& f, bool forLength)
{
    return forLength ? f->StrengLuk : f->FrekLuk;
}

// Opens the panel only once the lesson has started; before that the click has no effect, as
// beforeStart checks.
void open(FormFixture& f, bool forLength)
{
    FormFixture::click(forLength ? f->streng2 : f->frek2);
}

// Needs the panel open for the same kind. The field comes prefilled, so without the clear a typed
// 440 would be joined to the old value. An empty text types nothing, and LUK then cancels.
void enter(FormFixture& f, bool forLength, const QString& text)
{
    field(f, forLength)->clear();
    QTest::keyClicks(field(f, forLength), text);
    FormFixture::click(luk(f, forLength));
}

// What the pupil sees of the lower string, to compare before and after an entry.
struct Readouts {
    double length;
    QString streng2, frek2;
    int bridge;
    // Compares the length exactly, unlike the tolerant QCOMPARE for doubles; that suits a check
    // that nothing was written.
    bool operator==(const Readouts&) const = default;
};

Readouts readouts(FormFixture& f)
{
    return {f->Length2, f->streng2->text(), f->frek2->text(), f->klods->x()};
}

// Not the negation of baseControlsHidden: with some controls shown and others hidden both return
// false, so a half restored group fails either check.
bool baseControlsVisible(FormFixture& f)
{
    return f->Partialtoner->isVisible() && f->ScrollBar1->isVisible() && f->Label1->isVisible() &&
           f->Edit1->isVisible();
}

bool baseControlsHidden(FormFixture& f)
{
    return f->Partialtoner->isHidden() && f->ScrollBar1->isHidden() && f->Label1->isHidden() && f->Edit1->isHidden();
}

// isHidden asks about the widget itself, while isVisible also turns false when a parent is hidden.
// Hiding a parent alone would therefore not pass here.
bool panelClosed(FormFixture& f)
{
    return f->NyFrekStreng->isHidden() && f->NyStrengFelt->isHidden() && f->NyFrekFelt->isHidden() &&
           f->StrengLuk->isHidden() && f->FrekLuk->isHidden();
}

} // namespace

class TestValueEntry : public QObject {
    Q_OBJECT

private slots:
    void baseFrequencyScrollBar_data();
    void baseFrequencyScrollBar();
    void frequencyPrompt_data();
    void frequencyPrompt();
    void openingShowsItsOwnKind_data();
    void openingShowsItsOwnKind();
    void typedFrequency_data();
    void typedFrequency();
    void typedLength_data();
    void typedLength();
    void notANumberCancels_data();
    void notANumberCancels();
    void beforeStart();
    void focusAndKeys_data();
    void focusAndKeys();
    void lukHandsFocusBack_data();
    void lukHandsFocusBack();
};

// The position counts tenths of a hertz, and the lower string sounds at base * 1000 / length: 2201
// at 885 mm gives 220,1 * 1000 / 885 = 248,7.
void TestValueEntry::baseFrequencyScrollBar_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("frek1");
    QTest::addColumn<QString>("frek2");
    QTest::addRow("220,5 at 1000 mm") << 2205 << 1000.0 << "220,5Hz"
                                      << "220,5Hz";
    QTest::addRow("one step up at 885 mm") << 2201 << 885.0 << "220,1Hz"
                                           << "248,7Hz";
    QTest::addRow("lowest at 30 mm") << 1100 << 30.0 << "110Hz"
                                     << "3666,7Hz";
    QTest::addRow("highest at 30 mm") << 4400 << 30.0 << "440Hz"
                                      << "14666,7Hz";
    QTest::addRow("down again at 783,2 mm") << 2000 << 783.2 << "200Hz"
                                            << "255,4Hz";
}

void TestValueEntry::baseFrequencyScrollBar()
{
    QFETCH(int, position);
    QFETCH(double, length);
    QFETCH(QString, frek1);
    QFETCH(QString, frek2);
    FormFixture f;
    f.startLesson();
    setLength(f, length);
    // Kept to show that the slider changes the pitch alone: text, bridge and length must be the
    // same after the drag.
    const QString streng2 = f->streng2->text();
    const int bridge = f->klods->x();

    // As while the thumb is dragged: the readouts follow before it is let go.
    f->ScrollBar1->setSliderDown(true);
    f->ScrollBar1->setSliderPosition(position);
    QCOMPARE(f->BaseFrequency, position / 10.0);
    QCOMPARE(f->frek1->text(), frek1);
    QCOMPARE(f->Edit1->text(), frek1);
    QCOMPARE(f->frek2->text(), frek2);
    QCOMPARE(f->SpectrumLabel[0][0]->text() + "Hz", frek1);
    QCOMPARE(f->SpectrumLabel[1][0]->text() + "Hz", frek2);
    f->ScrollBar1->setSliderDown(false);

    QCOMPARE(f->streng2->text(), streng2);
    QCOMPARE(f->klods->x(), bridge);
    QCOMPARE(f->Length2, length);
    QVERIFY(f.messages.isEmpty());
}

// The upper limit is base * 1000 / 30 rounded to a whole number, so 110 gives 3666,67 and the
// prompt says 3667. The field holds the base frequency itself because the lower string still has
// its full 1000 mm.
void TestValueEntry::frequencyPrompt_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("field");
    QTest::addRow("220") << 2200 << "Indtast en frekvens mellem 220 og 7333."
                         << "220";
    QTest::addRow("110") << 1100 << "Indtast en frekvens mellem 110 og 3667."
                         << "110";
    QTest::addRow("440") << 4400 << "Indtast en frekvens mellem 440 og 14667."
                         << "440";
    QTest::addRow("220,5") << 2205 << "Indtast en frekvens mellem 220,5 og 7350."
                           << "220,5";
}

void TestValueEntry::frequencyPrompt()
{
    QFETCH(int, position);
    QFETCH(QString, prompt);
    QFETCH(QString, field);
    FormFixture f;
    f.startLesson();
    f->ScrollBar1->setValue(position);
    open(f, false);
    QCOMPARE(f->NyFrekStrengTekst->text(), prompt);
    QVERIFY(f->NyFrekStrengTekst->isVisible());
    // The text comparison would pass even if the label cut off the upper limit, so the width is
    // measured in the label's own font.
    QVERIFY(f->NyFrekStrengTekst->width() >= f->NyFrekStrengTekst->fontMetrics().horizontalAdvance(prompt));
    QCOMPARE(f->NyFrekFelt->text(), field);
}

void TestValueEntry::openingShowsItsOwnKind_data()
{
    QTest::addColumn<bool>("forLength");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("fieldPlace");
    QTest::addRow("length") << true << "Indtast en længde mellem 30 og 1000."
                            << "783,2" << QPoint(616, 118);
    QTest::addRow("frequency") << false << "Indtast en frekvens mellem 220 og 7333."
                               << "280,9" << QPoint(690, 118);
}

void TestValueEntry::openingShowsItsOwnKind()
{
    QFETCH(bool, forLength);
    QFETCH(QString, prompt);
    QFETCH(QString, text);
    QFETCH(QPoint, fieldPlace);
    FormFixture f;
    f.startLesson();
    setLength(f, 783.2);
    // The other kind first, so that its caption, field and button must give way.
    open(f, !forLength);
    // An empty entry closes the panel without touching the length, so 783,2 still stands for the
    // second opening.
    enter(f, !forLength, QString());
    QVERIFY(panelClosed(f));

    open(f, forLength);
    QVERIFY(f->NyFrekStreng->isVisible());
    QCOMPARE(f->NyFrekStreng->geometry(), QRect(0, 100, 750, 410));
    QCOMPARE(f->NyFrekStrengTekst->text(), prompt);
    QCOMPARE(f->NyStrengTekst->isVisible(), forLength);
    QCOMPARE(f->NyFrekTekst->isVisible(), !forLength);
    QVERIFY(field(f, forLength)->isVisible());
    QVERIFY(field(f, !forLength)->isHidden());
    QVERIFY(luk(f, forLength)->isVisible());
    QVERIFY(luk(f, !forLength)->isHidden());
    QCOMPARE(field(f, forLength)->pos(), fieldPlace);
    QCOMPARE(luk(f, forLength)->pos(), QPoint(480, 212));
    QCOMPARE(field(f, forLength)->text(), text);
    QVERIFY(baseControlsHidden(f));
    QCOMPARE(f->SavedLength2, 783.2);
    // Open, the panel covers the readouts, so it cannot be opened twice.
    for (QWidget* readout : {f->streng2, f->frek2, f->frek1}) {
        // childAt gives the topmost visible child at a point, which is what a click in the middle
        // of the readout would reach.
        QWidget* hit = f->childAt(readout->geometry().center());
        QVERIFY(hit == f->NyFrekStreng || f->NyFrekStreng->isAncestorOf(hit));
    }
}

// A typed frequency becomes the length base * 1000 / typed, rounded to tenths of a millimetre, and
// the rounded length decides. 7345,5 gives 29,9503, rounds to 30,0 and passes; 7345,6 gives
// 29,9499, rounds to 29,9 and fails. At the other end 219,99 rounds to 1000,0 and 219,98 to
// 1000,1.
void TestValueEntry::typedFrequency_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("streng2");
    QTest::addColumn<QString>("frek2");
    QTest::addColumn<int>("bridge");
    QTest::addColumn<QString>("spectrum"); // the lower string's first bar label
    // The readout keeps the typed frequency, not one worked back from the rounded length.
    QTest::addRow("7340") << "7340" << true << 30.0 << "30"
                          << "7340Hz" << 574 << "7333,3";
    QTest::addRow("7345,5") << "7345,5" << true << 30.0 << "30"
                            << "7345,5Hz" << 574 << "7333,3";
    QTest::addRow("219,99") << "219,99" << true << 1000.0 << "1000"
                            << "220Hz" << 37 << "220";
    QTest::addRow("300") << "300" << true << 733.3 << "733,3"
                         << "300Hz" << 185 << "300";
    QTest::addRow("300 with blanks") << " 300 " << true << 733.3 << "733,3"
                                     << "300Hz" << 185 << "300";
    QTest::addRow("440") << "440" << true << 500.0 << "500"
                         << "440Hz" << 314 << "440";
    QTest::addRow("261,63") << "261,63" << true << 840.9 << "840,9"
                            << "261,6Hz" << 125 << "261,6";
    QTest::addRow("exponent") << "2,2e2" << true << 1000.0 << "1000"
                              << "220Hz" << 37 << "220";
    // 100 would need 2200 mm and -440 a negative length, so both are refused as out of range. The
    // expected values are the untouched start at 885 mm.
    for (const char* typed : {"7346", "7345,6", "219,98", "100", "-440"})
        QTest::addRow("%s rejected", typed) << typed << false << 885.0 << "885"
                                            << "248,6Hz" << 101 << "248,6";
}

void TestValueEntry::typedFrequency()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, length);
    QFETCH(QString, streng2);
    QFETCH(QString, frek2);
    QFETCH(int, bridge);
    QFETCH(QString, spectrum);
    FormFixture f;
    f.startLesson();
    setLength(f, 885);
    open(f, false);
    QCOMPARE(f->NyFrekFelt->text(), "248,6");
    enter(f, false, typed);

    QCOMPARE(f->Length2, length);
    QCOMPARE(f->streng2->text(), streng2);
    QCOMPARE(f->frek2->text(), frek2);
    QCOMPARE(f->klods->x(), bridge);
    QCOMPARE(f->SpectrumLabel[1][0]->text(), spectrum);
    if (accepted) {
        QVERIFY(f.messages.isEmpty());
        QVERIFY(panelClosed(f));
        QVERIFY(baseControlsVisible(f));
        return;
    }
    QCOMPARE(f.messages, QStringList{OutOfRangeFrequency});
    // A refusal puts the old value back in place of the rejected text and leaves the panel open
    // for another try.
    QCOMPARE(f->NyFrekFelt->text(), "248,6");
    QVERIFY(f->NyFrekStreng->isVisible() && f->NyFrekFelt->isVisible() && f->FrekLuk->isVisible());
    QVERIFY(baseControlsHidden(f));

    // The second try shows that a refusal leaves the entry usable; the message count stays at 1
    // because the accepted value adds none.
    enter(f, false, QStringLiteral("440"));
    QCOMPARE(f->Length2, 500.0);
    QVERIFY(panelClosed(f));
    QCOMPARE(f.messages.size(), 1);
}

// Rounding to tenths comes before the range check: 29,96 becomes 30,0 and passes, 29,94 becomes
// 29,9 and fails. Ties go to the even digit: 783,25 is 7832,5 tenths and becomes 7832, while
// 7837,5 becomes 7838. Both lengths put the bridge at 157, so its position alone cannot tell them
// apart.
void TestValueEntry::typedLength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("streng2");
    QTest::addColumn<QString>("frek2");
    QTest::addColumn<int>("bridge");
    QTest::addRow("29,96") << "29,96" << true << 30.0 << "30"
                           << "7333,3Hz" << 574;
    QTest::addRow("783,25 to even below") << "783,25" << true << 783.2 << "783,2"
                                          << "280,9Hz" << 157;
    QTest::addRow("783,75 to even above") << "783,75" << true << 783.8 << "783,8"
                                          << "280,7Hz" << 157;
    QTest::addRow("1000,04") << "1000,04" << true << 1000.0 << "1000"
                             << "220Hz" << 37;
    QTest::addRow("500 with exponent") << "5e2" << true << 500.0 << "500"
                                       << "440Hz" << 314;
    // Zero and -5 are numbers, so they bring the message instead of cancelling. Blanks around a
    // number are ignored, which makes " 12 " a length of 12, below the limit.
    for (const char* typed : {"29,94", "1000,06", "0", "-5", " 12 "})
        QTest::addRow("'%s' rejected", typed) << typed << false << 733.3 << "733,3"
                                              << "300Hz" << 185;
}

void TestValueEntry::typedLength()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, length);
    QFETCH(QString, streng2);
    QFETCH(QString, frek2);
    QFETCH(int, bridge);
    FormFixture f;
    f.startLesson();
    setLength(f, 733.3);
    open(f, true);
    QCOMPARE(f->NyStrengFelt->text(), "733,3");
    enter(f, true, typed);

    QCOMPARE(f->Length2, length);
    QCOMPARE(f->streng2->text(), streng2);
    QCOMPARE(f->frek2->text(), frek2);
    QCOMPARE(f->klods->x(), bridge);
    // The frequency comes from the rounded length here, so readout and bar label must agree. After
    // a typed frequency they may differ, as 7340 and 7333,3 do.
    QCOMPARE(f->SpectrumLabel[1][0]->text() + "Hz", frek2);
    if (accepted) {
        QVERIFY(f.messages.isEmpty());
        QVERIFY(panelClosed(f));
        QVERIFY(baseControlsVisible(f));
        // Opening again shows that the field is filled from the new, rounded length: after 29,96
        // it holds 30.
        open(f, true);
        QCOMPARE(f->NyStrengFelt->text(), streng2);
        return;
    }
    QCOMPARE(f.messages, QStringList{OutOfRangeLength});
    QCOMPARE(f->NyStrengFelt->text(), "733,3");
    QVERIFY(f->NyFrekStreng->isVisible() && f->NyStrengFelt->isVisible() && f->StrengLuk->isVisible());
    QVERIFY(baseControlsHidden(f));

    enter(f, true, QStringLiteral("500"));
    QCOMPARE(f->Length2, 500.0);
    QVERIFY(panelClosed(f));
    QCOMPARE(f.messages.size(), 1);
}

// These texts close the panel without a message. 500.5 fails because a comma is expected, 12,3,4
// has one comma too many, and "1 2" has a blank inside the number.
void TestValueEntry::notANumberCancels_data()
{
    QTest::addColumn<bool>("forLength");
    QTest::addColumn<QString>("typed");
    for (const char* typed : {"", "abc", "500.5", "1e5000", "12,3,4", "1 2"}) {
        QTest::addRow("length '%s'", typed) << true << typed;
        QTest::addRow("frequency '%s'", typed) << false << typed;
    }
    QTest::addRow("length beyond 64 bits") << true << "1e30";
    // Zero depends on the kind: as a frequency it would have to be divided by, so it cancels,
    // while a length of 0 is a number below 30 and is refused with a message.
    QTest::addRow("frequency 0") << false << "0";
    QTest::addRow("frequency -0") << false << "-0";
    // The length would be 220 * 1000 / 1e-4000, about 2,2e4005 mm, so this cancels instead of
    // counting as too long.
    QTest::addRow("frequency so small the length is beyond 64 bits") << false << "1e-4000";
}

void TestValueEntry::notANumberCancels()
{
    QFETCH(bool, forLength);
    QFETCH(QString, typed);
    FormFixture f;
    f.startLesson();
    setLength(f, 885);
    // Taken before the panel opens, so a change made by the opening itself would show as well.
    const Readouts before = readouts(f);
    open(f, forLength);
    enter(f, forLength, typed);

    QVERIFY(f.messages.isEmpty());
    QVERIFY(readouts(f) == before);
    QCOMPARE(f->SpectrumLabel[1][0]->text(), "248,6");
    QVERIFY(panelClosed(f));
    QVERIFY(baseControlsVisible(f));
}

// Until the start the lower string's readouts do not react, while frek1 answers with the same hint
// before and after it.
void TestValueEntry::beforeStart()
{
    FormFixture f;
    f.finishGreeting();
    const Readouts before = readouts(f);
    FormFixture::click(f->streng2);
    FormFixture::click(f->frek2);
    QVERIFY(panelClosed(f));
    QVERIFY(f.messages.isEmpty());
    QVERIFY(readouts(f) == before);

    FormFixture::click(f->frek1);
    QCOMPARE(f.messages, QStringList{WhereBaseFrequency});
    f.messages.clear();
    f->STARTClick();
    FormFixture::click(f->frek1);
    QCOMPARE(f.messages, QStringList{WhereBaseFrequency});
}

// The frequency row needs a number that is refused: 100 calls for 2200 mm, whereas 0 would cancel
// and close the panel.
void TestValueEntry::focusAndKeys_data()
{
    QTest::addColumn<bool>("forLength");
    QTest::addColumn<QString>("outOfRange");
    QTest::addRow("length") << true << "0";
    QTest::addRow("frequency") << false << "100";
}

void TestValueEntry::focusAndKeys()
{
    QFETCH(bool, forLength);
    QFETCH(QString, outOfRange);
    FormFixture f;
    f.startLesson();
    f->activateWindow();
    // The application has a focus widget only while one of its windows is active, so the focus
    // checks must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    open(f, forLength);
    QCOMPARE(QApplication::focusWidget(), field(f, forLength));

    // Neither key closes the panel or takes the value.
    QTest::keyClick(field(f, forLength), Qt::Key_Return);
    QTest::keyClick(field(f, forLength), Qt::Key_Escape);
    QVERIFY(f->NyFrekStreng->isVisible());
    QVERIFY(f.messages.isEmpty());

    enter(f, forLength, outOfRange);
    QCOMPARE(f.messages.size(), 1);
    // The click went to LUK, but a refusal returns the focus to the field for the next try.
    QCOMPARE(QApplication::focusWidget(), field(f, forLength));
}

// Covers both ways the panel closes, an accepted number and a cancelling text, since the focus
// must return after either.
void TestValueEntry::lukHandsFocusBack_data()
{
    QTest::addColumn<bool>("forLength");
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<QString>("typed");
    QTest::addRow("StrengLuk by keyboard") << true << false << "500";
    QTest::addRow("StrengLuk by mouse") << true << true << "500";
    QTest::addRow("FrekLuk by keyboard") << false << false << "440";
    QTest::addRow("FrekLuk by mouse") << false << true << "440";
    QTest::addRow("FrekLuk by keyboard, not a number") << false << false << "abc";
    QTest::addRow("FrekLuk by mouse, not a number") << false << true << "abc";
}

// LUK hides itself: the focus goes back to the readout the entry was opened from, so that the
// pupil's next Return opens the entry again rather than whatever follows in the Tab order.
void TestValueEntry::lukHandsFocusBack()
{
    QFETCH(bool, forLength);
    QFETCH(bool, mouse);
    QFETCH(QString, typed);
    FormFixture f;
    f.startLesson();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QWidget* readout = forLength ? static_cast<QWidget*>(f->streng2) : f->frek2;
    if (mouse) {
        open(f, forLength);
    } else {
        readout->setFocus();
        QTest::keyClick(readout, Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), field(f, forLength));
    field(f, forLength)->clear();
    QTest::keyClicks(field(f, forLength), typed);
    if (mouse) {
        FormFixture::click(luk(f, forLength));
    } else {
        // Tab must lead from the field straight to its own LUK, or the Return below would press
        // something else.
        QTest::keyClick(field(f, forLength), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), luk(f, forLength));
        QTest::keyClick(luk(f, forLength), Qt::Key_Return);
    }
    QVERIFY(panelClosed(f));
    QCOMPARE(QApplication::focusWidget(), readout);

    // Sent to whatever holds the focus, so it acts as the pupil's own key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(f->NyFrekStreng->isVisible());
    QVERIFY(!f->partialtonerPanel->isVisible());
    QCOMPARE(QApplication::focusWidget(), field(f, forLength));
}

QTEST_MAIN(TestValueEntry)
#include "tst_value_entry.moc"
