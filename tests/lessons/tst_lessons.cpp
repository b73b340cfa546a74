// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "support/form_fixture.h"
#include "support/language.h"

namespace {

// Drives the lesson form with clicks and direct handler calls and checks what a pupil then sees,
// can reach and reads in the two exercises. A language is chosen for a data row before the test
// body runs, and the body then builds its own FormFixture, so tests share no form state. Layout
// tests compare visibility, hit targets and focus before and after a click. Text tests split a
// memo into lines and compare them with the words that rowLessonWords() holds for the row's
// language. The positions in those word lists matter, because interval names are paired by index
// with line numbers and semitone counts.
bool within(QWidget* hit, QWidget* control)
{
    // childAt() returns the deepest widget at a point, which for a memo is its viewport and not
    // the memo itself, so descendants count as a hit too. A null hit, where no child lies at the
    // point, gives false.
    return hit && (hit == control || control->isAncestorOf(hit));
}

QPoint centre(QWidget* control)
{
    // geometry() is in the parent's coordinates, while the callers use the point as a position in
    // the form. The result is right only for controls placed directly on the form, or in a parent
    // at its origin.
    return control->geometry().center();
}

// A click that the window system delivers to whatever control lies on top at that point.
void clickOnWindow(FormFixture& f, QWidget* control)
{
    // The QWindow overload lets Qt find the receiver, so a covered, hidden or disabled control
    // does not get the click. The QWidget overload would send the event straight to the control
    // and prove nothing about what lies on top.
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, centre(control));
}

// Flattens the two rows of eight into 32 flags, bar before label. The bar of row r, column k is at
// 2 * (8 * r + k) and its label one further on: r = 1, k = 3 gives 22 and 23.
// exercisesOpenAndClose() indexes the list this way, so the order of the two appends must stay.
QList<bool> spectrumVisibility(FormFixture& f)
{
    QList<bool> visible;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            visible << f->SpectrumBar[r][k]->isVisible() << f->SpectrumLabel[r][k]->isVisible();
    return visible;
}

bool noneVisible(const QList<QWidget*>& controls)
{
    // isVisible() is also false when a parent is hidden, and it stays true for a widget that is
    // merely covered by another. An empty list passes here and in allVisible().
    return std::none_of(controls.begin(), controls.end(), [](QWidget* w) { return w->isVisible(); });
}

bool allVisible(const QList<QWidget*>& controls)
{
    return std::all_of(controls.begin(), controls.end(), [](QWidget* w) { return w->isVisible(); });
}

QStringList lines(Memo* memo)
{
    // Empty parts are kept, so a blank line in the memo keeps its own index. The tests' fixed line
    // numbers count on that.
    return memo->toPlainText().split(QLatin1Char('\n'));
}

// How exercise 1 names the intervals and points at notes, and exercise 2's scale, in each language.
struct LessonWords {
    // The order is fixed: aidLines and semitones are paired with it by index, and index 4 is the
    // interval that has no aid.
    QStringList intervals; // minor third, major third, fourth, fifth, minor sixth, major sixth, octave
    QString aidsHeading;   // the end of the line before the aids
    QString firstTwo;      // how an aid names a tune's first two notes
    // Must hold exactly one capture group, the syllable that is looked up twice in the tune.
    QString firstToSecond; // a pattern: from the first to the second of one syllable
    // Must hold two capture groups, the start syllable and then the target syllable.
    QString firstToOther;  // a pattern: from the first of one syllable to another
    // Compared with the memo line by line and character for character, including dashes and
    // spacing.
    QStringList ratings;   // exercise 2's scale, best first
};

// Empty for a language without its row here.
LessonWords rowLessonWords()
{
    // A syllable as quoted: a hyphen may mark it as part of a word.
    const QString s = QStringLiteral("[\"„“”«»]([^\"„“”«»-]+)-?[\"„“”«»]");
    // Each use of s adds one capture group to the pattern it is joined to. A quoted "blin-" is
    // captured as blin, without the hyphen, so it can be compared with a tune's syllables.
    const QHash<QString, LessonWords> words{
        {"",
         {{"Lille terts", "Stor terts", "Kvart", "Kvint", "Lille sekst", "Stor sekst", "Oktav"},
          "huskeregler:",
          "de to første toner i",
          "fra første til andet " + s,
          "fra første " + s + " til " + s,
          {"4 -rigtig god samklang", "3 - god samklang men en begyndende skurren",
           "2- samklangen kan fornemmes med det skurrer meget", "1 - samklangen er næsten væk",
           "0 - dissonans. Ingen pæn samklang."}}},
        {"en",
         {{"Minor third", "Major third", "Perfect fourth", "Perfect fifth", "Minor sixth", "Major sixth", "Octave"},
          "memory aids:",
          "the first two notes of",
          "from the first to the second " + s,
          "from the first " + s + " to " + s,
          {"4 - very good consonance", "3 - good consonance, but it is beginning to sound rough",
           "2 - the consonance can still be heard, but it sounds very rough", "1 - the consonance has almost gone",
           "0 - dissonance. No pleasant consonance."}}},
        {"sv",
         {{"Liten ters", "Stor ters", "Kvart", "Kvint", "Liten sext", "Stor sext", "Oktav"},
          "minnesreglerna:",
          "de två första tonerna i",
          "från första till andra " + s,
          "från " + s + " till " + s,
          {"4 - mycket bra samklang", "3 - bra samklang, men det börjar skorra",
           "2 - samklangen går att höra, men det skorrar mycket", "1 - samklangen är nästan borta",
           "0 - dissonans. Ingen vacker samklang."}}},
        {"nb",
         {{"Liten ters", "Stor ters", "Kvart", "Kvint", "Liten sekst", "Stor sekst", "Oktav"},
          "huskereglene:",
          "de to første tonene i",
          "fra første til andre " + s,
          "fra første " + s + " til " + s,
          {"4 - veldig god samklang", "3 - god samklang, men den begynner å skurre",
           "2 - samklangen kan høres, men det skurrer mye", "1 - samklangen er nesten borte",
           "0 - dissonans. Ingen fin samklang."}}},
        {"de",
         {{"Kleine Terz", "Große Terz", "Quarte", "Quinte", "Kleine Sexte", "Große Sexte", "Oktave"},
          "Eselsbrücken:",
          "die ersten beiden Töne von",
          "vom ersten zum zweiten " + s,
          "von " + s + " bis " + s,
          {"4 – sehr guter Zusammenklang", "3 – guter Zusammenklang, aber es beginnt rau zu klingen",
           "2 – der Zusammenklang ist noch zu hören, aber es klingt sehr rau",
           "1 – der Zusammenklang ist fast verschwunden", "0 – Dissonanz. Kein schöner Zusammenklang."}}},
        {"nn",
         {{"Liten ters", "Stor ters", "Kvart", "Kvint", "Liten sekst", "Stor sekst", "Oktav"},
          "hugsereglane:",
          "dei to første tonane i",
          "frå første til andre " + s,
          "frå første " + s + " til " + s,
          {"4 - svært god samklang", "3 - god samklang, men han byrjar å skurre",
           "2 - samklangen kan høyrast, men det skurrar mykje", "1 - samklangen er nesten borte",
           "0 - dissonans. Ingen fin samklang."}}},
        {"fi",
         {{"Pieni terssi", "Suuri terssi", "Kvartti", "Kvintti", "Pieni seksti", "Suuri seksti", "Oktaavi"},
          "muistisääntöjä:",
          "kaksi ensimmäistä säveltä",
          "ensimmäisestä " + s + "-tavusta toiseen",
          "tavusta " + s + " tavuun " + s,
          {"4 - erittäin hyvä sopusointu", "3 - hyvä sopusointu, mutta se alkaa kuulostaa karhealta",
           "2 - sopusoinnun kuulee vielä, mutta se kuulostaa hyvin karhealta", "1 - sopusointu on melkein kadonnut",
           "0 - dissonanssi. Ei kaunista sopusointua."}}},
        {"is",
         {{"Lítil þríund", "Stór þríund", "Ferund", "Fimmund", "Lítil sexund", "Stór sexund", "Áttund"},
          "minnisreglur:",
          "fyrstu tveir tónarnir í",
          "frá fyrsta til annars " + s,
          "frá " + s + " til " + s,
          {"4 - mjög góður samhljómur", "3 - góður samhljómur, en farinn að verða hrjúfur",
           "2 - samhljómurinn heyrist enn, en hann er mjög hrjúfur", "1 - samhljómurinn er næstum horfinn",
           "0 - ómstríða. Enginn fallegur samhljómur."}}},
    };
    // An unknown language yields a default LessonWords whose lists are empty. Callers must check
    // intervals before indexing any of the lists.
    return words.value(RowLanguage());
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs a test with the slot
// of the same name ending in _data. Renaming one of such a pair means renaming both.
class TestLessons : public QObject {
    Q_OBJECT

private slots:
    // Fills Qt Test's global data table, so a test function runs once for each language row. One
    // with its own _data slot runs for every combination: four local rows and three languages
    // would make twelve runs.
    void initTestCase_data() { AddLanguageRows(); }
    // Runs before each data row of a test function, and so ahead of the FormFixture that the test
    // body constructs.
    void init() { PinRowLanguage(); }
    void startBeginsTheLesson();
    void exercisesOpenAndClose_data();
    void exercisesOpenAndClose();
    void whatAnExerciseLeavesReachable_data();
    void whatAnExerciseLeavesReachable();
    void exercise1Text();
    void aidsSpanTheirIntervals();
    void exercise2Text();
    void exerciseLinesStayOneLine_data();
    void exerciseLinesStayOneLine();
    void focusNeverFallsIntoAText();
};

// Checks the state on both sides of the START click. The tooltips, Button2 and ScrollBar1 are
// tested beforehand as well, so that the later checks show a change and not a state that was there
// all along.
void TestLessons::startBeginsTheLesson()
{
    FormFixture f;
    f.finishGreeting();
    QVERIFY(f->streng2->toolTip().isEmpty());
    QVERIFY(f->frek2->toolTip().isEmpty());
    QVERIFY(f->Button2->isHidden());
    QVERIFY(!f->ScrollBar1->isEnabled());
    // Counted after the greeting has finished, so the comparison further down concerns START
    // alone: the click must hand the player no new image.
    const auto sounds = f.player().images.size();

    clickOnWindow(f, f->START);

    QCOMPARE(f->Length2, 1000.0);
    QCOMPARE(f->streng2->text(), "1000");
    QCOMPARE(f->frek2->text(), "220Hz");
    QCOMPARE(f->frek1->text(), "220Hz");
    QCOMPARE(f->klods->x(), 37);
    QCOMPARE(f->streng2->toolTip(), Shown("Klik her for at ændre længden!"));
    QCOMPARE(f->frek2->toolTip(), Shown("Klik her for at ændre frekvensen!"));
    QVERIFY(f->Button2->isVisible());
    QVERIFY(f->MemoIntro->isHidden());
    QVERIFY(f->START->isHidden());
    QVERIFY(f->Opg1->isHidden() && f->Opg2->isHidden());
    // The casts give the braced list one element type, which the range-for needs to deduce it from
    // different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(f->Partialtoner), static_cast<QWidget*>(f->Visstreng),
                       static_cast<QWidget*>(f->Visfrek), static_cast<QWidget*>(f->ScrollBar1)})
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(f->ScrollBar1->value(), 2200);
    // The greeting left the left-moving arrows enabled at 885 mm, and START leaves them so.
    QVERIFY(f->BitBtn2->isEnabled() && f->BitBtn4->isEnabled());
    QCOMPARE(f.player().images.size(), sounds);
    // The focus leaves the hidden START for the listening button, not for a text box.
    QCOMPARE(QApplication::focusWidget(), f->Button1);
}

void TestLessons::exercisesOpenAndClose_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("spectrumView");
    QTest::addRow("1 over the strings") << 1 << false;
    QTest::addRow("1 over the spectrum") << 1 << true;
    QTest::addRow("2 over the strings") << 2 << false;
    QTest::addRow("2 over the spectrum") << 2 << true;
}

// Opens an exercise over one of the two views, checks what is shown and hidden, then closes it and
// expects the earlier view back.
void TestLessons::exercisesOpenAndClose()
{
    QFETCH(int, exercise);
    QFETCH(bool, spectrumView);
    FormFixture f;
    f.startLesson();
    // As the partials editor leaves them when it closes.
    f->Opg1->show();
    f->Opg2->show();
    if (spectrumView)
        f->Visfrek->setChecked(true);
    else
        f->SvingStrengClick(); // a sound hides the strings at rest
    // Taken after the view is chosen and before the exercise opens. It serves both as the expected
    // bar state under exercise 2 and as the state to be restored on closing.
    const QList<bool> spectrum = spectrumVisibility(f);
    const bool one = exercise == 1;
    Memo* memo = one ? f->MemoOpg1 : f->MemoOpg2;
    QPushButton* back = one ? f->LukOpg1 : f->LukOpg2;
    const QList<QWidget*> opened{memo, back, f->Gem, f->Panel3, f->Panel6};
    const QList<QWidget*> closed{f->Opg1, f->Opg2, f->Button2};
    // Kept apart from closed because the exercises differ here: both choices must remain visible
    // under exercise 2, but not under exercise 1.
    const QList<QWidget*> views{f->Visstreng, f->Visfrek};

    clickOnWindow(f, one ? f->Opg1 : f->Opg2);
    QVERIFY(allVisible(opened));
    QVERIFY(noneVisible(closed));
    // Opening one exercise must not bring up the memo or the closing button of the other.
    QVERIFY(noneVisible({one ? f->MemoOpg2 : f->MemoOpg1, one ? f->LukOpg2 : f->LukOpg1}));
    QCOMPARE(allVisible(views), !one);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) {
            // The labels must go in both exercises, also when the spectrum was showing. Only the
            // bars depend on which exercise is open.
            QVERIFY(f->SpectrumLabel[r][k]->isHidden());
            // Exercise 2 leaves the bars under its text.
            QCOMPARE(f->SpectrumBar[r][k]->isVisible(), !one && spectrum[2 * (8 * r + k)]);
        }

    clickOnWindow(f, back);
    QVERIFY(noneVisible(opened));
    QVERIFY(allVisible(closed));
    QVERIFY(allVisible(views));
    // Compares all 32 flags, so a bar or label that comes back without having been visible before
    // fails just like one that stays away.
    QCOMPARE(spectrumVisibility(f), spectrum);
    QCOMPARE(f->string1->isVisible(), !spectrumView);
    QCOMPARE(f->string2->isVisible(), !spectrumView);
}

void TestLessons::whatAnExerciseLeavesReachable_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("1 covers the instrument") << 1;
    QTest::addRow("2 lies beneath it") << 2;
}

// Visibility cannot tell whether a control is covered, so this test asks which widget lies on top
// at the control's centre and then confirms the answer with real clicks.
void TestLessons::whatAnExerciseLeavesReachable()
{
    QFETCH(int, exercise);
    FormFixture f;
    f.startLesson();
    const bool one = exercise == 1;
    if (one)
        f->Opg1Click();
    else
        f->Opg2Click();

    // Exercise 1's memo must take the hit at all six centres. Under exercise 2 the same points
    // must still hit the controls themselves.
    for (QWidget* control : QList<QWidget*>{f->BitBtn1, f->BitBtn2, f->BitBtn3, f->BitBtn4, f->Button1, f->Memo1}) {
        QWidget* hit = f->childAt(centre(control));
        QVERIFY2(within(hit, one ? static_cast<QWidget*>(f->MemoOpg1) : control),
                 qPrintable(QStringLiteral("%1 hits %2")
                                .arg(control->objectName(), hit ? hit->metaObject()->className() : "nothing")));
    }
    // The way out must lie on top in both exercises, or the pupil could not close the text.
    QWidget* back = one ? f->LukOpg1 : f->LukOpg2;
    QVERIFY(within(f->childAt(centre(back)), back));
    if (!one)
        QVERIFY(within(f->childAt(centre(f->Visfrek)), f->Visfrek));

    // A click that gets through shortens the string by one, from 1000 to 999. Under exercise 1 the
    // memo takes it and the length stays at 1000.
    clickOnWindow(f, f->BitBtn3);
    QCOMPARE(f->Length2, one ? 1000.0 : 999.0);
    // Timer2 shows whether the click reached Button1: it runs under exercise 2 and stays idle
    // under exercise 1.
    clickOnWindow(f, f->Button1);
    QCOMPARE(f->Timer2->isActive(), !one);
}

void TestLessons::exercise1Text()
{
    FormFixture f(false);
    const QStringList text = lines(f->MemoOpg1);
    // Comes before any indexing, because a failed QCOMPARE leaves the function and the fixed
    // indices below would run past a shorter text.
    QCOMPARE(text.size(), 29);
    QCOMPARE(text[0], Shown("Opgave 1: "));
    if (RowIsDanish()) {
        QCOMPARE(text[2], "Bestem hvilke strengelængder der klinger godt sammen.");
        QCOMPARE(text[7], "Nogle strengelængder lyder som en pæn samklang. Hvilke er det?");
    }
    const LessonWords words = rowLessonWords();
    // Stops a language without a row here, with a message that names the place to add it, before
    // the empty lists are used.
    QVERIFY2(!words.intervals.isEmpty(), qPrintable("no lesson words for '" + RowLanguage() + "' in rowLessonWords()"));
    QVERIFY(text[11].endsWith(words.aidsHeading));
    QList<int> empty;
    for (int i = 0; i < text.size(); ++i)
        if (text[i].isEmpty())
            empty << i;
    QCOMPARE(empty, (QList<int>{1, 3, 6, 8, 12, 21, 25}));
    // One line per interval, the fourth's over two.
    const int aidLines[] = {13, 14, 15, 17, 18, 19, 20};
    for (int i = 0; i < words.intervals.size(); ++i)
        QVERIFY2(text[aidLines[i]].startsWith(words.intervals[i] + ':'), qPrintable(text[aidLines[i]]));
    // The continuation line must not look like the start of another aid.
    QVERIFY(!text[16].contains(':'));
    // The minor sixth has a question mark instead of a tune, since the pupil is to find one.
    QVERIFY(text[18].endsWith(": ?"));
}

// Each memory aid points at two notes of a tune every pupil can sing; from the first to the second
// must be the interval the aid stands for, or the pupil learns the wrong name for a ratio.
void TestLessons::aidsSpanTheirIntervals()
{
    // The two lists run in parallel, one note for each syllable in the order sung. A repeated
    // syllable gets its own entry, which is what lets an aid speak of the second "blin".
    struct Tune {
        QStringList syllables;
        QList<int> notes; // semitones above the first note
    };
    // Each tune as it is sung in the language of its title.
    const QHash<QString, Tune> tunes{
        {"Greensleeves", {{"A", "las"}, {0, 3}}},                                   // A C
        {"When the Saints Go Marching In", {{"Oh", "when"}, {0, 4}}},               // C E
        {"Auld Lang Syne", {{"Skuld", "gam"}, {0, 5}}},                             // G C
        {"Here Comes the Bride", {{"Here", "comes"}, {0, 5}}},                      // C F
        {"Blinke, blinke", {{"blin", "ke", "blin", "ke", "lil"}, {0, 0, 7, 7, 9}}}, // C C G G A
        {"My Bonnie Lies Over the Ocean", {{"My", "Bon"}, {0, 9}}},                 // G E
        {"Somewhere Over the Rainbow", {{"Some", "where"}, {0, 12}}},               // C C
        {"Oh When the Saints", {{"Oh", "when"}, {0, 4}}},                           // C E
        {"Twinkle, Twinkle", {{"twin", "kle", "twin", "kle", "lit"}, {0, 0, 7, 7, 9}}},
        {"Blinka lilla stjärna", {{"blin", "ka", "lil", "la", "stjär"}, {0, 0, 7, 7, 9}}}, // C C G G A
        {"Bæ, bæ, lille lam", {{"bæ", "bæ", "lil", "le"}, {0, 0, 7, 7}}},                  // C C G G
        {"Alle Vögel sind schon da", {{"Al", "le", "Vö", "gel"}, {0, 4, 7, 12}}},          // F A C F
        {"O Tannenbaum", {{"O", "Tan", "nen", "baum"}, {0, 5, 5, 5}}},                     // D G G G
        {"Treulich geführt", {{"Treu", "lich", "ge", "führt"}, {0, 5, 5, 5}}},             // C F F F
        {"Morgen kommt der Weihnachtsmann", {{"Mor", "gen", "kommt", "der", "Weih"}, {0, 0, 7, 7, 9}}},
        {"Jaakko kulta", {{"Jaak", "ko", "kul", "ta"}, {0, 2, 4, 0}}},                  // C D E C
        {"Tuiki tuiki tähtönen", {{"tui", "ki", "tui", "ki", "täh"}, {0, 0, 7, 7, 9}}}, // C C G G A
        {"Gamli Nói", {{"Gam", "li", "Nó", "i"}, {0, 0, 0, 4}}},                        // C C C E
    };
    // The aids' words in each language: the intervals, and how an aid points at two notes.
    const LessonWords words = rowLessonWords();
    QVERIFY2(!words.intervals.isEmpty(), qPrintable("no lesson words for '" + RowLanguage() + "' in rowLessonWords()"));
    // Paired by index with words.intervals, from three semitones for the minor third to twelve for
    // the octave.
    const int semitones[] = {3, 4, 5, 7, 8, 9, 12};
    QHash<QString, int> intervals;
    for (int i = 0; i < words.intervals.size(); ++i)
        intervals.insert(words.intervals[i], semitones[i]);
    // The interval with ": ?" in the text has no tune to measure and is passed over in the loop.
    const QString leftToThePupil = words.intervals[4];
    const QString firstTwo = words.firstTwo;
    FormFixture f(false);
    const QStringList text = lines(f->MemoOpg1);
    QStringList aids = text.mid(13, 8);
    aids[2] += aids.takeAt(3); // the fourth's aid goes on over two lines

    // Matches titles and syllables alike. The hyphen is allowed here, unlike in the syllable
    // pattern, so a title that contains one is still captured whole.
    const QRegularExpression quoted(QStringLiteral("[\"„“”«»]([^\"„“”«»]+)[\"“”«»]"));
    const QRegularExpression firstToSecond(words.firstToSecond);
    const QRegularExpression firstToOther(words.firstToOther);
    for (const QString& aid : aids) {
        // The text before the first colon is the interval's name. An aid without a colon gives the
        // whole line, which the next check rejects.
        const QString interval = aid.section(QLatin1Char(':'), 0, 0);
        QVERIFY2(intervals.contains(interval), qPrintable(aid));
        if (interval == leftToThePupil)
            continue;
        // Counts recognised titles, so an aid whose tunes are all absent from the table fails at
        // the end instead of passing unmeasured.
        int named = 0;
        for (auto m = quoted.globalMatch(aid); m.hasNext();) {
            const QString name = m.next().captured(1);
            // A quoted name may go on after the title. No title may be the beginning of another,
            // because the order of a QHash is unspecified and either one could then be found.
            const auto known = std::find_if(tunes.keyBegin(), tunes.keyEnd(),
                                            [&](const QString& title) { return name.startsWith(title); });
            // Quoted syllables end up here too, so an unknown name cannot be treated as an error
            // on the spot.
            if (known == tunes.keyEnd())
                continue;
            ++named;
            // On a const QHash, operator[] returns a copy. Binding it to a const reference keeps
            // that copy alive to the end of this pass.
            const Tune& tune = tunes[*known];
            // Finds a syllable at or after from, ignoring case, and gives -1 when there is none.
            // Starting one past an earlier hit finds the next occurrence.
            auto at = [&](const QString& syllable, qsizetype from = 0) {
                for (qsizetype i = from; i < tune.syllables.size(); ++i)
                    if (tune.syllables[i].compare(syllable, Qt::CaseInsensitive) == 0)
                        return i;
                return qsizetype(-1);
            };
            // The defaults stand for an aid that speaks of a tune's first two notes.
            qsizetype from = 0, to = 1;
            // The patterns search the whole aid, so every known title in it is measured between
            // the same syllables. For Twinkle, first to second "twin" gives positions 0 and 2,
            // thus 7 - 0 = 7, a fifth. First "twin" to "lit" gives 0 and 4, thus 9 - 0 = 9, a
            // major sixth.
            if (const auto s = firstToSecond.match(aid); s.hasMatch()) {
                from = at(s.captured(1));
                to = at(s.captured(1), from + 1);
            } else if (const auto o = firstToOther.match(aid); o.hasMatch()) {
                from = at(o.captured(1));
                to = at(o.captured(2), from + 1);
            } else {
                // With neither pattern matching, the aid must say in words that it means the first
                // two notes. Otherwise the defaults would measure something the text does not
                // claim.
                QVERIFY2(aid.contains(firstTwo), qPrintable(aid));
            }
            // Must precede the lookup of the notes, since a syllable that was not found leaves -1
            // as an index.
            QVERIFY2(from >= 0 && to > from, qPrintable(aid));
            QVERIFY2(tune.notes[to] - tune.notes[from] == intervals[interval], qPrintable(aid));
        }
        QVERIFY2(named > 0, qPrintable("no known tune: " + aid));
    }
}

void TestLessons::exercise2Text()
{
    FormFixture f(false);
    const QStringList text = lines(f->MemoOpg2);
    QCOMPARE(text.size(), 23);
    QCOMPARE(text[0], Shown("Opg 2 - Bestemmelse af kritisk båndbredde."));
    const LessonWords words = rowLessonWords();
    QVERIFY2(!words.intervals.isEmpty(), qPrintable("no lesson words for '" + RowLanguage() + "' in rowLessonWords()"));
    const QStringList& ratings = words.ratings;
    const qsizetype first = text.indexOf(ratings[0]);
    // Rejects both -1, when the best rating is missing, and 0, which is the heading's line.
    QVERIFY(first > 0);
    // The scale may move within the text, but its five lines must follow one another in this
    // order.
    QCOMPARE(text.mid(first, ratings.size()), ratings);
}

void TestLessons::exerciseLinesStayOneLine_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("1") << 1;
    QTest::addRow("2") << 2;
}

// Measures the laid-out text after the exercise is opened, so a translation that is too wide or
// too tall for the memo fails with the offending line or height as its message.
void TestLessons::exerciseLinesStayOneLine()
{
    QFETCH(int, exercise);
    FormFixture f;
    f.startLesson();
    Memo* memo = exercise == 1 ? f->MemoOpg1 : f->MemoOpg2;
    if (exercise == 1)
        f->Opg1Click();
    else
        f->Opg2Click();
    // Wrapping and the height available depend on this size, so it is pinned before anything is
    // measured.
    QCOMPARE(memo->geometry(), QRect(72, 87, 510, 410));

    QAbstractTextDocumentLayout* layout = memo->document()->documentLayout();
    const qreal margin = memo->document()->documentMargin();
    // The document margin takes its share on both the left and the right of the viewport.
    const qreal room = memo->viewport()->width() - 2 * margin;
    qreal height = 2 * margin;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        // A plain-text layout lays a block out when its bounding rectangle is asked for, so this
        // call comes before the line count is read.
        height += layout->blockBoundingRect(block).height();
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        QVERIFY2(block.layout()->lineAt(0).naturalTextWidth() <= room, qPrintable(block.text()));
    }
    // No scroll bar: the last line must be inside the memo too.
    QVERIFY2(height <= memo->viewport()->height(), qPrintable(QString::number(height)));
}

// Buttons that hide themselves hand the focus on to the button that brings them back, never to a
// text box whose cursor would take the pupil's keys.
void TestLessons::focusNeverFallsIntoAText()
{
    FormFixture f;
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // test activates the form and waits for it.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    f.finishGreeting();
    // One continuous session: a step starts from the state the previous one left, as when LukOpg1
    // becomes clickable only after Opg1 has opened the exercise. The order of the entries
    // therefore matters.
    const struct {
        QWidget* clicked;
        QWidget* focusAfter;
    } path[] = {{f->START, f->Button1}, {f->Partialtoner, f->SBpar[0]}, {f->PartialtonerGem, f->Partialtoner},
                {f->Opg1, f->LukOpg1},  {f->LukOpg1, f->Opg1},          {f->Opg2, f->LukOpg2},
                {f->LukOpg2, f->Opg2}};
    for (const auto& step : path) {
        if (step.clicked == f->PartialtonerGem) { // usable once the pupil has listened
            // Starts the sound by calling the handler, so the focus is not moved by an extra
            // click, and then runs the Timer2 sequence that it began.
            f->Button1Click();
            f.runSequence(f->Timer2, &TForm1::Timer2Timer);
        }
        // A click on a hidden or disabled button would have no effect, and the focus check would
        // then blame the wrong thing.
        QVERIFY2(step.clicked->isVisible() && step.clicked->isEnabled(), qPrintable(step.clicked->objectName()));
        clickOnWindow(f, step.clicked);
        // States the general rule first, so a text box with the focus is reported as such before
        // the exact target is compared.
        QVERIFY(!qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()));
        QCOMPARE(QApplication::focusWidget(), step.focusAfter);
    }
}

// Supplies main() with the application object that widgets need. The moc include below it is
// required because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
