// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include "support/form_fixture.h"
#include "support/language.h"
#include "support/named_controls.h"

namespace {

// Puts the form into one of nine situations and checks how it answers a keyboard user and a screen
// reader: names, roles, Tab order, and keys that do what clicks do. arrange() brings a fresh
// FormFixture to a situation, press() sends it a key, and snapshot() turns its state into text, so
// that two windows, or one window at two moments, can be compared. Test rows name controls by
// string and carry the situation as an int, because the form is built only in the test body. The
// rows added in initTestCase_data() repeat the tests for each language.
enum Situation {
    Introduction,
    Strings,
    Spectrum,
    PartialsEditor,
    ExerciseButtons,
    Exercise1,
    Exercise2,
    LengthEntry,
    FrequencyEntry,
};

// The window as the pupil finds it in each situation; every control that a listening round
// enables is enabled.
void arrange(FormFixture& f, Situation situation)
{
    // The situations build on one another. Exercise2, for instance, takes the greeting, START,
    // BitBtn3, Button1 with its sequence, Partialtoner, PartialtonerGem and then Opg2.
    f.finishGreeting();
    if (situation == Introduction)
        return;
    f->STARTClick();
    f->BitBtn3Click(); // so that the listening round enables both pairs of arrows
    f->Button1Click();
    // The click starts the round and Timer2's handler carries it on; it is run through here so
    // that the situations below start from a finished round.
    f.runSequence(f->Timer2, &TForm1::Timer2Timer);
    switch (situation) {
    case Spectrum:
        f->Visfrek->setChecked(true);
        f.runSequence(f->TimerPile, &TForm1::TimerPileTimer);
        break;
    case PartialsEditor:
        f->PartialtonerClick();
        break;
    case ExerciseButtons:
    case Exercise1:
    case Exercise2:
        // The exercise buttons come by way of the partials editor: opened by the first click, left
        // by the second. ExerciseButtons stops there, and the other two go on to open their
        // exercise.
        f->PartialtonerClick();
        f->PartialtonerGemClick();
        if (situation == Exercise1)
            f->Opg1Click();
        if (situation == Exercise2)
            f->Opg2Click();
        break;
    case LengthEntry:
        f->streng2Click();
        break;
    case FrequencyEntry:
        f->frek2Click();
        break;
    // Strings needs nothing beyond the common path; Introduction has returned above.
    default:
        break;
    }
}

// Everything a key or a click could have changed, in words.
QStringList snapshot(FormFixture& f)
{
    // A list and not one long string, so that a failed comparison points at the first entry that
    // differs. The order of entries is fixed, which lets snapshots of two separate windows be
    // compared.
    QStringList s;
    for (const auto& [name, w] : NamedControls(f.form()))
        s << name + ": " + Appearance(w);
    // Only whether each timer runs, not the time it has left, which would differ between two
    // windows arranged one after the other.
    for (QTimer* t : {f->Timer1, f->Timer2, f->Timer3, f->Timer4, f->Timer6, f->TimerPile})
        s << QStringLiteral("timer %1").arg(t->isActive());
    // State that the controls need not show, such as the saved length or the step a sequence has
    // reached.
    s << QStringLiteral("Length2 %1 SavedLength2 %2 BaseFrequency %3 SequenceStep %4")
             .arg(f->Length2)
             .arg(f->SavedLength2)
             .arg(f->BaseFrequency)
             .arg(f->SequenceStep);
    // Written with six significant digits; a smaller difference between amplitudes goes unnoticed.
    for (double a : f->PartialAmp)
        s << QString::number(a);
    s << f.messages;
    // Counts catch an action that leaves the controls looking as before, such as playing the same
    // sound once more.
    s << QStringLiteral("sounds %1, strokes %2").arg(f.player().images.size()).arg(f->strokes().size());
    return s;
}

void press(QWidget* w, int key)
{
    w->setFocus();
    // The Enter key of the keypad carries the keypad modifier, as a platform reports it; Return
    // and Space carry none.
    QTest::keyClick(w, static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// Internal parts of a text box are not controls of their own.
void collectInterfaces(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out)
{
    // Parent first, then its children, depth first. A text box is listed itself, but the walk
    // stops there.
    out << iface;
    if (qobject_cast<QPlainTextEdit*>(iface->object()) || qobject_cast<QLineEdit*>(iface->object()))
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectInterfaces(iface->child(i), out);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { AddLanguageRows(); }
    // Runs before each test function and each of its rows, hence before the FormFixture in the
    // test body is built. A form kept as a member of this class would be built too early for that.
    void init() { PinRowLanguage(); }
    void everyControlIsNamed();
    void namesAndRoles_data();
    void namesAndRoles();
    void readingsFollowTheirCaptions();
    void startHasTheFocusFromTheStart();
    void tabRound_data();
    void tabRound();
    void keysActLikeClicks_data();
    void keysActLikeClicks();
    void doubleArrowsIgnoreTheKeyboard_data();
    void doubleArrowsIgnoreTheKeyboard();
    void coveredControlsNeverAct_data();
    void coveredControlsNeverAct();
    void arrowAndPageKeys();
    void focusedReadoutShowsItsFocus();
};

void TestAccessibility::everyControlIsNamed()
{
    FormFixture f;
    f.startLesson();
    QList<QAccessibleInterface*> interfaces;
    collectInterfaces(QAccessible::queryAccessibleInterface(&f.form()), interfaces);
    // Guards against an empty or broken walk, which would let the loop below pass without checking
    // anything. The walk also lists the form itself.
    QVERIFY(interfaces.size() > NamedControls(f.form()).size());
    // Placeholder captions and member names are not words; in Danish, neither are the toolkit's.
    const QRegularExpression placeholder(QStringLiteral("^[A-Za-z]+[0-9]+$"));
    // Looked for only in Danish, since a translation may rightly use such words. The check below
    // is for a part of the text in any case, so "ScrollBar" is caught by "scroll".
    const QStringList english =
        RowIsDanish() ? QStringList{"button", "panel", "label", "edit", "scroll", "shape"} : QStringList{};
    for (QAccessibleInterface* iface : interfaces) {
        const QString what = NameOf(f.form(), qobject_cast<QWidget*>(iface->object()));
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what + " has no name"));
        QVERIFY2(!description.trimmed().isEmpty(), qPrintable(what + " has no description"));
        for (const QString& text : {name, description}) {
            // The pattern has to match the whole text: "Button1" is refused, while "Partialtone 3"
            // passes because of its space.
            QVERIFY2(!placeholder.match(text).hasMatch(), qPrintable(what + ": " + text));
            for (const QString& word : english)
                QVERIFY2(!text.contains(word, Qt::CaseInsensitive), qPrintable(what + ": " + text));
        }
    }
}

// Names and descriptions in Danish, each made of the window's source texts; in a translation,
// of those texts as the language's translation file has them.
void TestAccessibility::namesAndRoles_data()
{
    // Begins with a space because the parts of a description are joined without a separator. It is
    // a source text of its own, so the space belongs to the text that is looked up.
    const QString pairHint = QStringLiteral(" Virker kun med musen: hold museknappen nede på pilen. "
                                            "Med tastaturet flytter enkeltpilene klodsen.");
    // The rows hold the Danish source texts whatever the language; the test turns them into the
    // shown language, so one table serves all rows of languages.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");            // a source text
    QTest::addColumn<int>("number");              // its %1, where it has one
    QTest::addColumn<QString>("value");           // after the name, as a readout shows it
    QTest::addColumn<QStringList>("description"); // source texts, in the order the description has them
    QTest::addColumn<int>("role");
    // The arrow buttons speak their hints; the double ones also say that keys do not move them.
    QTest::addRow("BitBtn4") << "BitBtn4"
                             << "En plads til venstre" << 0 << "" << QStringList{"Flyt klodsen en plads til venstre!"}
                             << int(QAccessible::Button);
    QTest::addRow("BitBtn3") << "BitBtn3"
                             << "En plads til højre" << 0 << "" << QStringList{"Flyt klodsen en plads til højre!"}
                             << int(QAccessible::Button);
    QTest::addRow("BitBtn2") << "BitBtn2"
                             << "Mange pladser til venstre" << 0 << ""
                             << QStringList{"Flyt klodsen mange pladser til venstre!", pairHint}
                             << int(QAccessible::Button);
    QTest::addRow("BitBtn1") << "BitBtn1"
                             << "Mange pladser til højre" << 0 << ""
                             << QStringList{"Flyt klodsen mange pladser til højre!", pairHint}
                             << int(QAccessible::Button);
    // Readouts say what they show and its value; those that answer a click are buttons.
    QTest::addRow("Streng1") << "Streng1"
                             << "Øverste strengs længde" << 0 << ": 1000"
                             << QStringList{"Viser den øverste strengs længde i millimeter. Den er altid 1000."}
                             << int(QAccessible::StaticText);
    QTest::addRow("frek1")
        << "frek1"
        << "Øverste strengs frekvens" << 0 << ": 220Hz"
        << QStringList{"Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres."}
        << int(QAccessible::Button);
    QTest::addRow("streng2")
        << "streng2"
        << "Nederste strengs længde" << 0 << ": 1000"
        << QStringList{"Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde."}
        << int(QAccessible::Button);
    QTest::addRow("frek2") << "frek2"
                           << "Nederste strengs frekvens" << 0 << ": 220Hz"
                           << QStringList{"Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens."}
                           << int(QAccessible::Button);
    // The number fills %1 in the name and in the description alike. With the value appended, the
    // expected name in Danish is "Styrke af partialtone 3: 30".
    QTest::addRow("PLpar3") << "PLpar3"
                            << "Styrke af partialtone %1" << 3 << ": 30"
                            << QStringList{"Viser styrken af partialtone %1 i procent."}
                            << int(QAccessible::StaticText);
    // Scroll bars say what they set.
    QTest::addRow("ScrollBar1") << "ScrollBar1"
                                << "Grundfrekvens" << 0 << ""
                                << QStringList{"Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. "
                                               "Positionen er frekvensen i tiendedele hertz."}
                                << int(QAccessible::ScrollBar);
    QTest::addRow("ScBredde") << "ScBredde"
                              << "Zoom ind/ud" << 0 << ""
                              << QStringList{"Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt."}
                              << int(QAccessible::ScrollBar);
    QTest::addRow("SBpar3") << "SBpar3"
                            << "Partialtone %1" << 3 << ""
                            << QStringList{"Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0."}
                            << int(QAccessible::ScrollBar);
    QTest::addRow("Button1") << "Button1"
                             << "Lyt til de to strenge slået an samtidig!" << 0 << ""
                             << QStringList{"Spiller de to strenge samtidig i 3 sekunder."} << int(QAccessible::Button);
    QTest::addRow("NyStrengFelt") << "NyStrengFelt"
                                  << "Ny længde" << 0 << ""
                                  << QStringList{"Skriv den nederste strengs nye længde i millimeter, og tryk på LUK."}
                                  << int(QAccessible::EditableText);
    QTest::addRow("klods") << "klods"
                           << "Den røde klods" << 0 << "" << QStringList{"Flyt den røde klods med pilene nedenfor!"}
                           << int(QAccessible::Graphic);
    QTest::addRow("MemoIntro") << "MemoIntro"
                               << "Introduktion" << 0 << ""
                               << QStringList{"Hvad et tonavik er, og hvad opgaven går ud på."}
                               << int(QAccessible::EditableText);
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, value);
    QFETCH(QStringList, description);
    QFETCH(int, role);
    auto shown = [&](const QString& danish) {
        // Translated first and numbered afterwards: the translation is found by the text that
        // still has %1 in it. Zero stands for a text without a place for a number.
        const QString text = Shown(danish);
        return number ? text.arg(number) : text;
    };
    QString descriptionStart;
    for (const QString& part : description)
        descriptionStart += shown(part);
    FormFixture f;
    f.startLesson();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ControlNamed(f.form(), control));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), shown(name) + value);
    // Only the start is compared, so a description may go on after the listed texts.
    QVERIFY2(iface->text(QAccessible::Description).startsWith(descriptionStart),
             qPrintable(iface->text(QAccessible::Description)));
    // Compared as int because the role travels through the test table as one.
    QCOMPARE(int(iface->role()), role);
}

void TestAccessibility::readingsFollowTheirCaptions()
{
    FormFixture f;
    f.startLesson();
    // Fetched before the string is shortened and used again afterwards, so the name and value must
    // be worked out when asked for. One click on BitBtn3 takes the length from 1000 to 999.
    QAccessibleInterface* length = QAccessible::queryAccessibleInterface(f->streng2);
    f->BitBtn3Click();
    QCOMPARE(length->text(QAccessible::Name), Shown("Nederste strengs længde") + QStringLiteral(": 999"));
    // The value is the bare number; the caption belongs to the name alone.
    QCOMPARE(length->text(QAccessible::Value), QStringLiteral("999"));
    // A screen reader's press opens the entry as a click does.
    length->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(f->NyFrekStreng->isVisible());
    // A reading that answers no click offers no press.
    QVERIFY(!QAccessible::queryAccessibleInterface(f->Streng1)
                 ->actionInterface()
                 ->actionNames()
                 .contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::startHasTheFocusFromTheStart()
{
    FormFixture f;
    // focusWidget() on the form gives the control that has the focus within it even if the window
    // is not active, so no activation is needed here. It is asked again after the greeting, which
    // must not move the focus.
    QCOMPARE(f->focusWidget(), f->START);
    f.finishGreeting();
    QCOMPARE(f->focusWidget(), f->START);
}

void TestAccessibility::tabRound_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<QStringList>("round");
    // The arrows go one to the left, many to the left, many to the right, one to the right.
    const QStringList instrument = {"Memo1", "BitBtn4", "BitBtn2", "BitBtn1", "BitBtn3", "Button1"};
    // Each list is a closed round: the test puts the focus on its first entry, and Tab from the
    // last must lead back there.
    QTest::addRow("introduction") << int(Introduction)
                                  << QStringList{"frek1", "streng2", "frek2", "MemoIntro", "START"};
    // The group of views is one stop, at the chosen view: Visstreng here, Visfrek in the spectrum.
    QTest::addRow("strings") << int(Strings)
                             << QStringList{"Partialtoner", "ScrollBar1", "frek1", "streng2", "frek2", "Visstreng"} +
                                    instrument + QStringList{"Button2"};
    QTest::addRow("spectrum") << int(Spectrum)
                              << QStringList{"Partialtoner", "ScrollBar1", "frek1",   "streng2",
                                             "frek2",        "Visfrek",    "ScBredde"} +
                                     instrument + QStringList{"Button2"};
    QStringList presets; // top to bottom
    // A preset's name is also the name of its button, so a preset added to the table is expected
    // in the round without a change here.
    for (const tonavik::Preset& preset : tonavik::Presets())
        presets << preset.name;
    // Partialtoner and Memo1 are not in this round; the eight bars, the presets and
    // PartialtonerGem are.
    QTest::addRow("partials editor") << int(PartialsEditor)
                                     << QStringList{"ScrollBar1", "frek1",  "streng2", "frek2",  "Visstreng",
                                                    "SBpar1",     "SBpar2", "SBpar3",  "SBpar4", "SBpar5",
                                                    "SBpar6",     "SBpar7", "SBpar8"} +
                                            presets + QStringList{"PartialtonerGem", "BitBtn4", "BitBtn2", "BitBtn1",
                                                                  "BitBtn3",         "Button1", "Button2"};
    QTest::addRow("exercise buttons") << int(ExerciseButtons)
                                      << QStringList{"Partialtoner", "ScrollBar1", "frek1",
                                                     "streng2",      "frek2",      "Visstreng"} +
                                             instrument + QStringList{"Button2", "Opg1", "Opg2"};
    // Exercise 1 covers the instrument; exercise 2 lies under it.
    QTest::addRow("exercise 1") << int(Exercise1) << QStringList{"Partialtoner", "ScrollBar1", "MemoOpg1", "LukOpg1"};
    QTest::addRow("exercise 2") << int(Exercise2)
                                << QStringList{"Partialtoner", "ScrollBar1", "Visstreng", "MemoOpg2", "LukOpg2"} +
                                       instrument;
    // While a value is being entered, Tab goes back and forth between the field and its closing
    // button and reaches nothing else.
    QTest::addRow("length entry") << int(LengthEntry) << QStringList{"NyStrengFelt", "StrengLuk"};
    QTest::addRow("frequency entry") << int(FrequencyEntry) << QStringList{"NyFrekFelt", "FrekLuk"};
}

void TestAccessibility::tabRound()
{
    QFETCH(int, situation);
    QFETCH(QStringList, round);
    FormFixture f;
    arrange(f, Situation(situation));
    ControlNamed(f.form(), round.first())->setFocus();
    // Each key goes to the control that has the focus at that moment, and the name of the one that
    // gets it next is noted. As many presses as the round has entries show both a missing stop and
    // an extra one.
    auto go = [&](Qt::Key key) {
        QStringList visited;
        for (int i = 0; i < round.size(); ++i) {
            QTest::keyClick(f->focusWidget(), key);
            visited << NameOf(f.form(), f->focusWidget());
        }
        return visited;
    };
    // For a round A, B, C this expects B, C, A. The focus is then on A again, which the way back
    // relies on: from there Shift+Tab must give C, B, A.
    QCOMPARE(go(Qt::Key_Tab), round.mid(1) << round.first());
    QStringList back = round;
    std::reverse(back.begin(), back.end());
    QCOMPARE(go(Qt::Key_Backtab), back);
}

void TestAccessibility::keysActLikeClicks_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    const std::pair<Situation, const char*> rows[] = {
        {Introduction, "START"},     {Introduction, "frek1"},      {Strings, "Button1"},
        {Strings, "Button2"},        {Strings, "BitBtn3"},         {Strings, "BitBtn4"},
        {Strings, "streng2"},        {Strings, "frek2"},           {Strings, "Visfrek"},
        {Strings, "Partialtoner"},   {Spectrum, "Visstreng"},      {Spectrum, "Button1"},
        {PartialsEditor, "BTsinus"}, {PartialsEditor, "Klarinet"}, {PartialsEditor, "PartialtonerGem"},
        {ExerciseButtons, "Opg1"},   {ExerciseButtons, "Opg2"},    {Exercise1, "LukOpg1"},
        {Exercise2, "LukOpg2"},      {LengthEntry, "StrengLuk"},   {FrequencyEntry, "FrekLuk"},
    };
    // Two rows for each pair, since Space and Return can be handled in different places: a plain
    // button by default answers only Space.
    for (const auto& [situation, control] : rows) {
        QTest::addRow("Space on %s", control) << int(situation) << QString(control) << int(Qt::Key_Space);
        QTest::addRow("Return on %s", control) << int(situation) << QString(control) << int(Qt::Key_Return);
    }
    // Keypad Enter is a key of its own in Qt and not the same as Return, so code that tests for
    // Return alone would miss it.
    QTest::addRow("keypad Enter on START") << int(Introduction) << "START" << int(Qt::Key_Enter);
    QTest::addRow("keypad Enter on frek1") << int(Introduction) << "frek1" << int(Qt::Key_Enter);
    QTest::addRow("keypad Enter on Button1") << int(Strings) << "Button1" << int(Qt::Key_Enter);
}

// The same situation twice: one window gets the click, the other the key.
void TestAccessibility::keysActLikeClicks()
{
    QFETCH(int, situation);
    QFETCH(QString, control);
    QFETCH(int, key);
    // Two windows, because the effect of a click cannot be taken back before the key is tried.
    FormFixture clicked;
    FormFixture keyed;
    arrange(clicked, Situation(situation));
    arrange(keyed, Situation(situation));
    // Kept for the last check. Without it, a control that ignored both the click and the key would
    // pass, as the two windows would still agree.
    const QStringList before = snapshot(keyed);

    FormFixture::click(ControlNamed(clicked.form(), control));
    press(ControlNamed(keyed.form(), control), key);

    QCOMPARE(snapshot(keyed), snapshot(clicked));
    QVERIFY2(snapshot(keyed) != before, "the key did nothing");
}

void TestAccessibility::doubleArrowsIgnoreTheKeyboard_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    for (const char* control : {"BitBtn1", "BitBtn2"})
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::addRow("%s key %x", control, key) << QString(control) << int(key);
}

void TestAccessibility::doubleArrowsIgnoreTheKeyboard()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    FormFixture f;
    arrange(f, Strings);
    QWidget* arrow = ControlNamed(f.form(), control);
    const QStringList before = snapshot(f);
    press(arrow, key);
    QCOMPARE(snapshot(f), before);
    // The mouse still holds them.
    QTest::mousePress(arrow, Qt::LeftButton);
    // Either timer will do, so that one test body serves both directions.
    QVERIFY(f->Timer3->isActive() || f->Timer4->isActive());
    QTest::mouseRelease(arrow, Qt::LeftButton);
}

void TestAccessibility::coveredControlsNeverAct_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<QString>("control");
    QTest::addRow("Button1 under the introduction") << int(Introduction) << "Button1";
    QTest::addRow("BitBtn3 under the introduction") << int(Introduction) << "BitBtn3";
    QTest::addRow("BitBtn3 under exercise 1") << int(Exercise1) << "BitBtn3";
    QTest::addRow("Button1 under exercise 1") << int(Exercise1) << "Button1";
    QTest::addRow("streng2 under exercise 1") << int(Exercise1) << "streng2";
    QTest::addRow("BitBtn4 under the value entry") << int(LengthEntry) << "BitBtn4";
    QTest::addRow("Visfrek under the value entry") << int(FrequencyEntry) << "Visfrek";
    QTest::addRow("frek2 under the value entry") << int(FrequencyEntry) << "frek2";
}

// Focus can be left on a control that something then covers; its keys must not reach it.
void TestAccessibility::coveredControlsNeverAct()
{
    QFETCH(int, situation);
    QFETCH(QString, control);
    FormFixture f;
    arrange(f, Situation(situation));
    QWidget* covered = ControlNamed(f.form(), control);
    // A hidden or disabled control would ignore the key anyway, and the test would then prove
    // nothing about covering.
    QVERIFY(covered->isVisible() && covered->isEnabled());
    const QStringList before = snapshot(f);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // Set anew for each key, because the check below demands that the previous key has moved
        // the focus away.
        covered->setFocus();
        QTest::keyClick(covered, key);
        QVERIFY(f->focusWidget() != covered);
    }
    QCOMPARE(snapshot(f), before);
}

void TestAccessibility::arrowAndPageKeys()
{
    FormFixture f;
    arrange(f, PartialsEditor);
    // The bar counts tenths of a hertz. From 220 Hz a page up adds 10 Hz and gives 230; a page
    // down and one step left give 219.9, and two steps right 220.1.
    press(f->ScrollBar1, Qt::Key_PageUp);
    QCOMPARE(f->BaseFrequency, 230.0);
    press(f->ScrollBar1, Qt::Key_PageDown);
    press(f->ScrollBar1, Qt::Key_Left);
    QCOMPARE(f->BaseFrequency, 219.9);
    press(f->ScrollBar1, Qt::Key_Right);
    press(f->ScrollBar1, Qt::Key_Right);
    QCOMPARE(f->BaseFrequency, 220.1);
    // Up on a partial's bar raises its strength, as the thumb moves up.
    press(f->SBpar[2], Qt::Key_PageUp);
    QCOMPARE(f->PLpar[2]->text(), QStringLiteral("40"));
    // Within the group of views an arrow key chooses the next view.
    press(f->Visstreng, Qt::Key_Down);
    QVERIFY(f->Visfrek->isChecked());
    // The key must switch the view as a click would, not just move the mark: the zoom bar belongs
    // to the spectrum.
    QVERIFY(f->ScBredde->isVisible());
}

void TestAccessibility::focusedReadoutShowsItsFocus()
{
    FormFixture f;
    // hasFocus() is true only in the active window, unlike the form's focusWidget() used in the
    // other tests, so this test has to wait for activation.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    f.startLesson();
    // Taken before the focus arrives, with the same text shown, so that the focus is what can make
    // the pictures differ.
    const QImage unfocused = f->streng2->grab().toImage();
    QTest::keyClick(f->frek1, Qt::Key_Tab); // from the upper frequency to the lower length
    QVERIFY(f->streng2->hasFocus());
    // Asks only that something visible changes, not how the focus is drawn, which leaves the style
    // free.
    QVERIFY(f->streng2->grab().toImage() != unfocused);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
