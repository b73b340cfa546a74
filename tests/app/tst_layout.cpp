// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the pupil first sees it: every control's place, state, text and look, what lies
// above what, and that every text shows whole.
#include <QFile>
#include <QFontInfo>
#include <QPlainTextDocumentLayout>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>

#include "app/application.h"
#include "app/language.h"
#include "core/view/strings.h"
#include "support/form_fixture.h"
#include "support/language.h"
#include "support/named_controls.h"

using tonavik::StringArea;

namespace {

// A missing name ends the whole run through qFatal, so callers may use the pointer without a null
// check. Whether it is of the class they want is still theirs to check.
QWidget* control(TForm1& f, const QString& name)
{
    QWidget* w = ControlNamed(f, name);
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w;
}

// What the control shows as its text; a memo's first line, a scroll bar's position.
QString caption(QWidget* w)
{
    // The result is empty for a class not in this chain, and the tables expect just that for
    // controls such as Shape1 and Image1.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->document()->firstBlock().text();
    // The position is turned into text so that scroll bars fit the same column as captions:
    // ScrollBar1 at 2200 is expected as "2200".
    if (auto* s = qobject_cast<QAbstractSlider*>(w))
        return QString::number(s->value());
    return {};
}

// The window's own control under a point, or an empty name for the bare window.
QString topControlAt(TForm1& f, QPoint p)
{
    // childAt returns the innermost visible widget, which for a memo is its viewport. The loop
    // climbs until the parent is the form, so that the name found is that of a control placed on
    // the form itself. A point on no child gives null and so an empty name.
    QWidget* w = f.childAt(p);
    while (w && w->parentWidget() != &f)
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The strip is a single string whose columns are set by counted blanks. gaps[i] is the number of
// blanks before the figure i + 2, so the loop appends 14 blanks and "2" first and ends with 14
// blanks and "8". A changed count would move every figure to its right.
QString columnHeader()
{
    QString text = QStringLiteral("partialtone nr") + blanks(4) + QLatin1Char('1');
    const int gaps[7] = {14, 14, 15, 15, 14, 14, 14};
    for (int i = 0; i < 7; ++i)
        text += blanks(gaps[i]) + QString::number(i + 2);
    return text;
}

// The rectangle in which the control lays out its text, in its own coordinates.
QRect textRect(QWidget* w)
{
    // The style is asked for the rectangle with an option filled from the button itself. Its
    // margins differ between styles, so a fixed number here would hold for one of them only.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    }
    // The contents rectangle of a radio button leaves out the round indicator, so the caption is
    // measured against the room beside it.
    if (auto* b = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        // The option must say that a box without a frame has a line width of zero, or the style
        // would take off room for a frame that is not drawn.
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        // The caret stands after the text; when both outgrow the 2-px inner margins the text
        // scrolls left, and it stays whole while it scrolls no further than the edge.
        const int rightBearing = qMax(0, -e->fontMetrics().minRightBearing());
        // minRightBearing is negative when a glyph reaches past its advance. With -1 the overhang
        // is 1 and the rectangle loses 4 px on the right; with zero or more it loses 3.
        return r.adjusted(0, 0, -3 - rightBearing, 0);
    }
    return w->contentsRect();
}

// The two directions are kept apart so that the failure message can say whether a caption is too
// wide, too tall or both.
struct Fit {
    bool wide, tall;
};

// Whether a one-line text, centred vertically in its rect, shows whole: its advance fits across
// the rect, and the glyphs' ink lies between the control's top and bottom.
Fit fits(QWidget* w, const QString& text, const QRect& rect)
{
    const QFontMetrics fm(w->font());
    // For a rectangle at 0 of height 30 and a font of height 14 and ascent 11, the baseline lies
    // at 0 + 8 + 11 = 19. tightBoundingRect measures from the baseline, with negative values above
    // it, hence the shift by this amount.
    const int baseline = rect.top() + (rect.height() - fm.height()) / 2 + fm.ascent();
    const QRect ink = fm.tightBoundingRect(text).translated(0, baseline);
    // Width is judged by the rectangle, but height by the whole control: glyphs may reach outside
    // the text rectangle as long as the control does not cut them. bottom() is the last row
    // inside, so it must be less than the height.
    return {fm.horizontalAdvance(text) <= rect.width(), ink.top() >= 0 && ink.bottom() < w->height()};
}

// Leftmost column of an image that holds a pixel much darker than its top-left corner.
int leftmostInk(const QImage& image)
{
    // The corner pixel is taken as the background, so it must be free of ink. Against a grey of
    // 240 a pixel counts from 143 downwards; the margin keeps faint edge shading out.
    const int background = qGray(image.pixel(0, 0));
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < background - 96)
                return x;
    // An image without ink gives its width, one past the last column, and not a column that could
    // be mistaken for a find.
    return image.width();
}

// One expected row of controlsAtStartUp_data. toolTip has a default, so rows for controls without
// a hint can end after the text.
struct ControlRow {
    QString name;
    QRect place;
    bool visible, enabled;
    QString text, toolTip = {};
};

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Rows added here are global in Qt Test: each test of the class runs once for each of them,
    // combined with its own rows if it has any. The rows are languages.
    void initTestCase_data() { AddLanguageRows(); }
    // Runs before each test and each of its rows, so a test starts in the language of its row even
    // if an earlier one changed it. The tables below hold Danish texts, and Shown turns them into
    // that language.
    void init() { PinRowLanguage(); }
    void controlsAtStartUp_data();
    void controlsAtStartUp();
    void controlsAfterGreeting_data();
    void controlsAfterGreeting();
    void looks_data();
    void looks();
    void rangesTimersAndFills();
    void stacking_data();
    void stacking();
    void memoTexts();
    void captionsShowWhole();
    void facesAsLargeAsDanish();
    void memoLinesStayWhole_data();
    void memoLinesStayWhole();
    void window();
    void resizingMovesNoControl();
    void pictures();
};

void TestLayout::controlsAtStartUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Places are relative to the parent; "visible" means not hidden within it.
    std::vector<ControlRow> rows{
        {"Panel5", {8, 16, 409, 65}, true, true, "Tonavik"},
        {"Image1", {584, 328, 161, 169}, true, true, ""},
        {"Shape1", {35, 143, 12, 33}, true, true, ""},
        {"Shape2", {587, 143, 12, 33}, true, true, ""},
        {"Shape3", {35, 211, 12, 33}, true, true, ""},
        {"Shape4", {587, 211, 12, 33}, true, true, ""},
        {"klods", {101, 225, 9, 33}, true, true, "", "Flyt den røde klods med pilene nedenfor!"},
        {"string1", {40, 157, 552, 2}, false, true, ""},
        {"string2", {40, 225, 552, 2}, false, true, ""},
        {"Panel1", {StringArea.x, StringArea.y, StringArea.width, StringArea.height}, false, true, ""},
        {"BitBtn4", {176, 410, 65, 30}, true, false, "", "Flyt klodsen en plads til venstre!"},
        {"BitBtn2", {248, 410, 65, 30}, true, false, "", "Flyt klodsen mange pladser til venstre!"},
        {"BitBtn1", {376, 410, 73, 30}, true, false, "", "Flyt klodsen mange pladser til højre!"},
        {"BitBtn3", {456, 410, 67, 30}, true, false, "", "Flyt klodsen en plads til højre!"},
        {"Streng1", {616, 144, 57, 33}, true, true, "1000"},
        {"frek1", {680, 144, 57, 33}, true, true, "220Hz"},
        {"Panel2", {616, 180, 57, 27}, true, true, "Længde"},
        {"Panel4", {679, 180, 57, 27}, true, true, "Frekv"},
        // Their hints come with START.
        {"streng2", {616, 212, 57, 33}, true, true, "885"},
        {"frek2", {680, 212, 57, 33}, true, true, "248,6Hz"},
        {"Label1", {496, 40, 192, 13}, true, true, "Skift grundfrekvensen for de to strenge"},
        {"ScrollBar1", {496, 64, 193, 9}, true, false, "2200"},
        {"Edit1", {696, 61, 51, 21}, true, true, "220Hz"},
        {"Button1", {176, 448, 345, 25}, true, false, "Lyt til de to strenge slået an samtidig!"},
        {"Button2", {176, 480, 345, 25}, false, false, "Anslået enkeltvis og så samtidig"},
        {"MemoIntro",
         {66, 324, 521, 177},
         true,
         true,
         "Et tonavik er et gammelt fysik- og musik-instrument, der bruges til "},
        {"Memo1", {150, 322, 425, 81}, true, true, "Hvis du klikker på pilene nedenfor flytter du den røde "},
        {"START", {64, 472, 497, 25}, true, true, "START"},
        {"Opg1", {24, 416, 75, 25}, false, true, "Opgave 1"},
        {"Opg2", {24, 448, 75, 25}, false, true, "Opgave 2"},
        {"MemoOpg1", {72, 87, 510, 410}, false, true, "Opgave 1: "},
        {"MemoOpg2", {72, 87, 510, 410}, false, true, "Opg 2 - Bestemmelse af kritisk båndbredde."},
        {"LukOpg1", {500, 400, 75, 25}, false, true, "Tilbage"},
        {"LukOpg2", {500, 400, 75, 25}, false, true, "Tilbage"},
        {"Gem", {-16, 88, 65, 297}, false, true, ""},
        {"Panel3", {576, 144, 177, 177}, false, true, ""},
        {"Panel6", {576, 344, 33, 49}, false, true, ""},
        {"Partialtoner", {488, 16, 201, 17}, true, false, "Se/rediger partialtoner"},
        {"PartialtonerGem", {536, 326, 65, 41}, false, false, "Tilbage"},
        {"partialtonerPanel", {60, 270, 521, 140}, false, true, ""},
        {"Panel7", {-32, 4, 521, 24}, true, true, columnHeader()},
        {"BTDefault", {8, 48, 57, 17}, true, true, "Default"},
        {"Klarinet", {8, 72, 57, 17}, true, true, "Klarinet"},
        {"BTflute", {8, 96, 57, 17}, true, true, "Fløjte"},
        {"BTsinus", {8, 120, 57, 17}, true, true, "Sinustone"},
        {"Visstreng", {640, 272, 73, 17}, true, false, "Vis streng"},
        {"Visfrek", {640, 288, 89, 17}, true, false, "Vis frekvenser"},
        {"ScBredde", {536, 288, 81, 9}, false, false, "1200"},
        {"PLzoom", {520, 269, 97, 17}, false, true, "Zoom ind/ud"},
        {"Akse1", {30, 147, 562, 2}, false, true, ""},
        {"akse2", {30, 240, 562, 2}, false, true, ""},
        {"NyFrekStreng", {0, 100, 750, 410}, false, true, ""},
        {"Image2", {72, 16, 281, 337}, true, true, ""},
        {"NyFrekStrengTekst", {416, 170, 92, 13}, true, true, "NyFrekStrengTekst"},
        {"NyFrekTekst", {416, 120, 184, 21}, true, true, "Angiv en ny frekvens og tryk på LUK"},
        {"NyStrengTekst", {416, 120, 184, 21}, true, true, "Angiv en ny længde og tryk på LUK"},
        {"NyFrekFelt", {690, 118, 52, 21}, false, true, "NyFrekFelt"},
        {"NyStrengFelt", {626, 118, 41, 21}, false, true, "NyStrengFelt"},
        {"FrekLuk", {480, 212, 97, 57}, false, true, "LUK"},
        {"StrengLuk", {480, 212, 97, 57}, false, true, "LUK"},
    };
    // The partials editor as the default timbre leaves it.
    const int sbPosition[8] = {0, 50, 70, 75, 80, 87, 90, 100};
    // The percentage is 100 minus the position of the bar, because a vertical scroll bar has its
    // minimum at the top: position 70 stands for 30 and position 0 for 100.
    const char* percent[8] = {"100", "50", "30", "25", "20", "13", "10", "0"};
    const int plLeft[8] = {80, 129, 179, 229, 279, 329, 379, 429};
    for (int k = 1; k <= 8; ++k) {
        // The bars stand 50 px apart from x = 92, so the third lies at 192. Their captions follow
        // plLeft instead, whose steps are 49 or 50 px.
        rows.push_back({QStringLiteral("SBpar%1").arg(k),
                        {92 + 50 * (k - 1), 34, 14, 72},
                        true,
                        true,
                        QString::number(sbPosition[k - 1])});
        rows.push_back({QStringLiteral("PLpar%1").arg(k), {plLeft[k - 1], 114, 41, 20}, true, true, percent[k - 1]});
    }
    // Spectrum of 220 Hz and 885 mm with the default timbre, zoom 1200: laid out, but hidden.
    const int barLeft[2][8] = {{96, 197, 299, 400, 501, 602, 703, 805}, {109, 224, 338, 452, 567, 681, 795, 910}};
    // Top and height add up to one bottom edge for each row: 84 + 62 and 144 + 2 both give 146,
    // just above Akse1 at 147, and 177 + 62 gives 239, just above akse2 at 240.
    const int barTop[2][8] = {{84, 114, 126, 129, 132, 136, 138, 144}, {177, 207, 219, 222, 225, 229, 231, 237}};
    // The heights follow 2 + 0.6 times the percentage, rounded: 50 gives 32 and 13 gives 9.8, so
    // 10. A partial at zero still has a bar of 2 px.
    const int barHeight[8] = {62, 32, 20, 17, 14, 10, 8, 2};
    const int labelWidth[2][8] = {{30, 30, 30, 32, 32, 32, 32, 43}, {30, 32, 30, 32, 32, 32, 32, 34}};
    // The lower string sounds at 220 * 1000 / 885 = 248.587 Hz. The partials are multiples of this
    // unrounded value: the fifth is 1242.9, whereas five times the rounded 248.6 would give
    // 1243.0.
    const QStringList labelText[2] = {{"220", "440", "660", "880", "1100", "1320", "1540", "1760"},
                                      {"248,6", "497,2", "745,8", "994,4", "1242,9", "1491,5", "1740,1", "1988,7"}};
    const int labelTop[2] = {151, 244};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) {
            // The left edges fit 0.46 px per hertz, which is 552 px for the zoom of 1200, less 5
            // px: 440 Hz gives 202.4 - 5, so 197. The higher partials land far to the right, up to
            // 910.
            rows.push_back({QStringLiteral("sojle%1%2").arg(r + 1).arg(k + 1),
                            {barLeft[r][k], barTop[r][k], 9, barHeight[k]},
                            false,
                            true,
                            ""});
            // A label starts 12 px left of its bar and 4 px below the axis. Its width depends on
            // its text, which is why the widths are listed one by one.
            rows.push_back({QStringLiteral("PLff%1%2").arg(r + 1).arg(k + 1),
                            {barLeft[r][k] - 12, labelTop[r], labelWidth[r][k], 20},
                            false,
                            true,
                            labelText[r][k]});
        }
    for (const ControlRow& row : rows)
        QTest::newRow(qPrintable(row.name))
            << row.name << row.place << row.visible << row.enabled << row.text << row.toolTip;
}

// Right after construction: start-up has run and the greeting has begun with `disabled`.
void TestLayout::controlsAtStartUp()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    // The tick of a timer could move the bridge or show the strings before the checks, so the
    // state must be read before events run.
    FormFixture f(false); // not shown, so that no timer tick runs before we look
    QWidget* w = control(f.form(), name);
    QCOMPARE(w->geometry(), place);
    // isHidden looks at the control's own flag. isVisible would be false for all of them here,
    // since the window itself is not shown.
    QCOMPARE(!w->isHidden(), visible);
    QCOMPARE(w->isEnabled(), enabled);
    // The expected text is looked up in the row's language. Numbers, names and empty texts pass
    // through the same call, so the table needs no mark for them.
    QCOMPARE(caption(w), Shown(text));
    QCOMPARE(w->toolTip(), Shown(toolTip));
}

void TestLayout::controlsAfterGreeting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    // The bridge and listening buttons come back; what START unlocks stays locked.
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "Button1"})
        QTest::newRow(name) << name << true << true;
    // Hidden and locked are separate states: Button2 has been unlocked by now but is still hidden,
    // while PartialtonerGem is both hidden and locked.
    QTest::newRow("Button2") << "Button2" << false << true;
    QTest::newRow("PartialtonerGem") << "PartialtonerGem" << false << false;
    for (const char* name : {"Visstreng", "Visfrek", "Partialtoner", "ScrollBar1"})
        QTest::newRow(name) << name << true << false;
    QTest::newRow("ScBredde") << "ScBredde" << false << false;
    QTest::newRow("string1") << "string1" << true << true;
    QTest::newRow("string2") << "string2" << true << true;
    QTest::newRow("MemoIntro") << "MemoIntro" << true << true;
    QTest::newRow("START") << "START" << true << true;
}

void TestLayout::controlsAfterGreeting()
{
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    FormFixture f;
    f.finishGreeting();
    QWidget* w = control(f.form(), name);
    // isVisible is right here, unlike at start-up: the window is shown, so the check also covers
    // the parents of the control.
    QCOMPARE(w->isVisible(), visible);
    QCOMPARE(w->isEnabled(), enabled);
    // The focus must be on START once the greeting is over, although the other buttons have just
    // been unlocked.
    QCOMPARE(f->focusWidget(), f->START);
    QVERIFY(f->Visstreng->isChecked());
    QVERIFY(!f->Visfrek->isChecked());
}

// The sizes are pixels, not points, so they do not change with the screen's resolution. An invalid
// colour in the last column stands for the window's own text colour.
void TestLayout::looks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour"); // invalid: the window's

    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("Panel5, the title") << "Panel5"
                                       << "Blankenburg" << 64 << false << QColor();
    QTest::newRow("MemoIntro") << "MemoIntro" << sans << 16 << false << QColor();
    QTest::newRow("Memo1") << "Memo1" << sans << 16 << false << QColor();
    QTest::newRow("START") << "START" << sans << 16 << true << QColor(Qt::red);
    QTest::newRow("Button1") << "Button1" << sans << 19 << false << QColor();
    QTest::newRow("Button2") << "Button2" << sans << 19 << false << QColor();
    QTest::newRow("Panel7") << "Panel7" << sans << 13 << false << QColor();
    QTest::newRow("Partialtoner") << "Partialtoner" << sans << 11 << false << QColor(Qt::black);
    QTest::newRow("PLff11") << "PLff11"
                            << "Liberation Sans Narrow" << 11 << false << QColor(Qt::gray);
    QTest::newRow("PLff28") << "PLff28"
                            << "Liberation Sans Narrow" << 11 << false << QColor(Qt::gray);
    for (const char* name : {"MemoOpg1", "MemoOpg2", "Label1", "Streng1", "Edit1", "Visfrek", "Opg1", "PLzoom",
                             "PLpar1", "BTsinus", "NyFrekTekst", "FrekLuk"})
        QTest::newRow(name) << name << sans << 11 << false << QColor();
}

void TestLayout::looks()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);

    FormFixture f(false);
    QWidget* w = control(f.form(), name);
    // QFontInfo tells which face is really in use, while w->font() tells only what was asked for.
    // A missing font that Qt replaces shows up in this way.
    const QFontInfo info(w->font());
    // Only the start of the name is compared, so a longer family name passes too: "Liberation Sans
    // Narrow" would do for "Liberation Sans".
    QVERIFY2(info.family().startsWith(family), qPrintable(info.family()));
    // The instruction text takes the face 1 px smaller where a line would wrap (Danish), the
    // entry's caption where a release's face would make it scroll (Liberation Sans 2), and a
    // button where another platform's metrics make its caption wider than the control.
    if (name == "Memo1" || name == "NyFrekTekst" || qobject_cast<QAbstractButton*>(control(f.form(), name)))
        QVERIFY2(info.pixelSize() == pixelSize || info.pixelSize() == pixelSize - 1, qPrintable(info.family()));
    else
        QCOMPARE(info.pixelSize(), pixelSize);
    QCOMPARE(info.bold(), bold);
    // Buttons draw their caption in another palette role than labels and panels, so the colour
    // must be read from the role that fits the class.
    const QPalette::ColorRole role = qobject_cast<QAbstractButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
    const QColor colour = w->palette().color(QPalette::Active, role);
    // Grey is tested by low saturation and a lightness from 65 to 191, so that neither black nor
    // white passes.
    if (textColour == QColor(Qt::gray)) // any mid grey will do
        QVERIFY2(colour.hslSaturation() < 16 && colour.lightness() > 64 && colour.lightness() < 192,
                 qPrintable(colour.name()));
    else
        QCOMPARE(colour, textColour.isValid() ? textColour : f->palette().color(QPalette::WindowText));
}

void TestLayout::rangesTimersAndFills()
{
    // No events run in this test, so the timers read below are still as the constructor left them.
    FormFixture f(false);
    // Minimum, maximum, arrow step, page step and direction of each scroll bar.
    QList<std::pair<QString, QList<int>>> ranges{{QStringLiteral("ScrollBar1"), {1100, 4400, 1, 1, Qt::Horizontal}},
                                                 {QStringLiteral("ScBredde"), {800, 2400, 1, 1, Qt::Horizontal}}};
    for (int k = 1; k <= 8; ++k)
        ranges.append({QStringLiteral("SBpar%1").arg(k), {0, 100, 1, 1, Qt::Vertical}});
    for (const auto& [name, range] : ranges) {
        auto* bar = qobject_cast<QScrollBar*>(control(f.form(), name));
        QVERIFY2(bar, qPrintable(name));
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments. Comparing whole lists shows a wrong limit or step in one check.
        QCOMPARE((QList<int>{bar->minimum(), bar->maximum(), bar->singleStep(), bar->pageStep(), bar->orientation()}),
                 range);
    }

    // Interval, and whether it runs once the window is made: Timer1 draws the strings shortly after
    // the window shows, and start-up has started Timer2 for the greeting.
    const QList<std::tuple<QString, int, bool>> timers{
        {QStringLiteral("Timer1"), 2, true},   {QStringLiteral("Timer2"), 10, true},
        {QStringLiteral("Timer3"), 10, false}, {QStringLiteral("Timer4"), 20, false},
        {QStringLiteral("Timer6"), 50, false}, {QStringLiteral("TimerPile"), 20, false}};
    for (const auto& [name, interval, running] : timers) {
        const QTimer* timer = f->findChild<QTimer*>(name);
        QVERIFY2(timer, qPrintable(name));
        QCOMPARE(timer->interval(), interval);
        QCOMPARE(timer->isActive(), running);
    }

    // Only the four readouts have a raised bevel.
    const QStringList raised{QStringLiteral("Streng1"), QStringLiteral("frek1"), QStringLiteral("streng2"),
                             QStringLiteral("frek2")};
    // The comparison works both ways: a readout without the bevel fails, and so does another panel
    // that has one.
    for (CaptionPanel* panel : f->findChildren<CaptionPanel*>())
        QCOMPARE(panel->bevel() == CaptionPanel::Raised, raised.contains(panel->objectName()));

    QList<std::pair<QString, QColor>> fills{{QStringLiteral("klods"), Qt::red},
                                            {QStringLiteral("string1"), Qt::black},
                                            {QStringLiteral("string2"), Qt::black},
                                            {QStringLiteral("Akse1"), Qt::white},
                                            {QStringLiteral("akse2"), Qt::white}};
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 8; ++k)
            fills.append({QStringLiteral("sojle%1%2").arg(r).arg(k), Qt::white});
    for (const auto& [name, fill] : fills) {
        auto* shape = qobject_cast<Shape*>(control(f.form(), name));
        QVERIFY2(shape, qPrintable(name));
        QCOMPARE(shape->fill(), fill);
    }
}

// Each point is chosen to lie inside two overlapping controls or, for contrast, in one of them
// alone. Coordinates are those of the form and rest on the places in controlsAtStartUp_data, so a
// moved control may need a new point here.
void TestLayout::stacking_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("top");

    // Before START the introduction covers the instruction text, the bridge and listening buttons.
    QTest::newRow("Memo1 under MemoIntro") << false << QPoint(367, 362) << "MemoIntro";
    QTest::newRow("BitBtn4 under MemoIntro") << false << QPoint(208, 425) << "MemoIntro";
    QTest::newRow("BitBtn2 under MemoIntro") << false << QPoint(280, 425) << "MemoIntro";
    QTest::newRow("BitBtn1 under MemoIntro") << false << QPoint(412, 425) << "MemoIntro";
    QTest::newRow("BitBtn3 under MemoIntro") << false << QPoint(489, 425) << "MemoIntro";
    QTest::newRow("Button1 under MemoIntro") << false << QPoint(348, 460) << "MemoIntro";
    QTest::newRow("START over MemoIntro") << false << QPoint(312, 484) << "START";
    // MemoIntro reaches from 66 to x = 586 and Image1 starts at 584, so x = 585 belongs to both.
    // The next point, x = 700, belongs to Image1 alone.
    QTest::newRow("Image1's left edge under MemoIntro") << false << QPoint(585, 400) << "MemoIntro";
    QTest::newRow("Image1") << false << QPoint(700, 400) << "Image1";
    // Visstreng covers the rows 272 to 288 and Visfrek begins at 288, so they share exactly this
    // one. At y = 295 only Visfrek is left.
    QTest::newRow("Visstreng over Visfrek's top row") << false << QPoint(660, 288) << "Visstreng";
    QTest::newRow("Visfrek") << false << QPoint(660, 295) << "Visfrek";
    // string2 fills the rows 225 and 226, and klods begins at 225 too. The string must lie on top
    // there, while 15 px further down only the bridge is hit.
    QTest::newRow("string2 over klods's top edge") << false << QPoint(105, 225) << "string2";
    QTest::newRow("klods") << false << QPoint(105, 240) << "klods";

    QTest::newRow("Memo1 uncovered") << true << QPoint(367, 362) << "Memo1";
    QTest::newRow("BitBtn4 uncovered") << true << QPoint(208, 425) << "BitBtn4";
    QTest::newRow("BitBtn2 uncovered") << true << QPoint(280, 425) << "BitBtn2";
    QTest::newRow("BitBtn1 uncovered") << true << QPoint(412, 425) << "BitBtn1";
    QTest::newRow("BitBtn3 uncovered") << true << QPoint(489, 425) << "BitBtn3";
    QTest::newRow("Button1 uncovered") << true << QPoint(348, 460) << "Button1";
    // This point lies within both START and Button2, so it shows that the one has gone and the
    // other has come. The next, at x = 100, is left of Button2, where nothing takes START's place.
    QTest::newRow("Button2 where START was") << true << QPoint(348, 492) << "Button2";
    QTest::newRow("bare window where START was") << true << QPoint(100, 484) << "";
    QTest::newRow("Image1 beside Memo1") << true << QPoint(585, 400) << "Image1";
    QTest::newRow("string2 over the bridge at 1000 mm") << true << QPoint(41, 225) << "string2";
    // With the full 1000 mm the bridge stands at the left end of the string. y = 235 is below the
    // string and inside both klods and Shape3, so the bridge must lie over the peg.
    QTest::newRow("bridge over the lower left peg") << true << QPoint(41, 235) << "klods";
}

void TestLayout::stacking()
{
    QFETCH(bool, started);
    QFETCH(QPoint, point);
    QFETCH(QString, top);

    FormFixture f;
    // One of the two scripts brings the form to the state its row needs: the lesson begun, or only
    // the greeting over with the introduction still in place.
    started ? f.startLesson() : f.finishGreeting();
    QCOMPARE(topControlAt(f.form(), point), top);
}

void TestLayout::memoTexts()
{
    FormFixture f(false);
    // The blanks at the line ends belong to the texts and are compared as well. The line breaks
    // are also part of the text and do not come from wrapping.
    const QStringList instructions{
        "Hvis du klikker på pilene nedenfor flytter du den røde ",
        "klods og ændrer derved på længden af den nederste streng. ",
        "Tryk derefter på knappen nederst for at høre de to strenge ",
        "samtidig.",
    };
    const QStringList introduction{
        "Et tonavik er et gammelt fysik- og musik-instrument, der bruges til ",
        "at bestemme hvilke strengelængder, der klinger godt sammen. Ovenfor ",
        "har vi to strenge på 1000mm, der er stemt ens. Ved at flytte på den ",
        "røde klods gøres den nederste streng kortere. Opgaven går ud på at ",
        "bestemme, hvilke strengelængder der lyder godt sammen. Hvilke ",
        "strengelængder lyder sammen som EN tone? Hvilke strengelængder ",
        "lyder som en pæn SAMKLANG?",
    };
    // The lines are joined before the lookup, so a memo is translated as one text and not line by
    // line.
    QCOMPARE(f->Memo1->toPlainText(), Shown(instructions.join(QLatin1Char('\n'))));
    QCOMPARE(f->MemoIntro->toPlainText(), Shown(introduction.join(QLatin1Char('\n'))));
    // A translation may break its lines elsewhere, so the number of lines is fixed for Danish
    // only.
    if (RowIsDanish()) {
        QCOMPARE(f->MemoOpg1->document()->blockCount(), 29);
        QCOMPARE(f->MemoOpg2->document()->blockCount(), 23);
    }
    for (Memo* memo : {f->Memo1, f->MemoIntro, f->MemoOpg1, f->MemoOpg2}) {
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The memo's paper has the colour of the window, so that with no frame and no scroll bars
        // the text seems to stand on the window itself.
        QCOMPARE(memo->viewport()->palette().color(QPalette::Base), f->palette().color(QPalette::Window));
    }
}

// Every caption of the window, shown or not, in the face and place it has at start-up.
void TestLayout::captionsShowWhole()
{
    FormFixture f;
    QStringList clipped;
    // Texts that are refilled before anyone sees them, and the header strip, checked below.
    const QList<QWidget*> skipped{f->NyFrekFelt, f->NyStrengFelt, f->NyFrekStrengTekst, f->Panel7};
    // Clipped captions are gathered over the whole window, so one run names them all with the
    // direction in which each is too large.
    for (const auto& [name, w] : NamedControls(f.form())) {
        // Memos have several lines and are checked in memoLinesStayWhole. The position of a scroll
        // bar is not drawn as text, so there is nothing to clip.
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSlider*>(w) || skipped.contains(w))
            continue;
        const QString text = caption(w);
        if (text.isEmpty())
            continue;
        const Fit fit = fits(w, text, textRect(w));
        if (!fit.wide || !fit.tall)
            clipped << QStringLiteral("%1 (%2%3)").arg(name, fit.wide ? "" : "too wide", fit.tall ? "" : " too tall");
    }
    clipped.sort();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));

    // The header strip starts left of the editor panel; its words must still begin inside it.
    f.startLesson();
    // Opens the editor, so that the strip is grabbed in the state in which the pupil sees it.
    f->PartialtonerClick();
    const QImage header = f->Panel7->grab().toImage();
    // The panel lies at x = -32 in its parent, so its first 32 columns are cut off. The darkest
    // ink may begin at column 32 at the earliest, where the sum is 0.
    QVERIFY(f->Panel7->x() + leftmostInk(header) >= 0);
}

// A translation is worded to fit: no control takes a smaller face for it than for the Danish text.
void TestLayout::facesAsLargeAsDanish()
{
    // A new form is built for each language, because the language must be in place before the
    // captions and their faces are set.
    const auto faces = [] {
        FormFixture f(false);
        QHash<QString, int> sizes;
        for (const auto& [name, w] : NamedControls(f.form()))
            sizes.insert(name, QFontInfo(w->font()).pixelSize());
        return sizes;
    };
    const QHash<QString, int> shown = faces();
    // The order matters: the sizes in the row's language are taken first, and the language is
    // pinned again after the Danish pass so that the rest of the test runs in it.
    UseLanguage(QString());
    const QHash<QString, int> danish = faces();
    PinRowLanguage();
    QStringList smaller;
    // Only a smaller face fails; an equal or larger one passes. A name missing from the Danish
    // table would read as 0 and so never count as smaller.
    for (auto face = shown.begin(); face != shown.end(); ++face)
        if (face.value() < danish.value(face.key()))
            smaller
                << QStringLiteral("%1 (%2 px, in Danish %3)").arg(face.key()).arg(face.value()).arg(danish[face.key()]);
    smaller.sort();
    QVERIFY2(smaller.isEmpty(), qPrintable(smaller.join(QStringLiteral(", "))));
}

void TestLayout::memoLinesStayWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Memo1", "MemoIntro", "MemoOpg1", "MemoOpg2"})
        QTest::newRow(name) << name;
}

// Each line of a memo text is one line on screen, and the last one lies inside the memo.
void TestLayout::memoLinesStayWhole()
{
    QFETCH(QString, name);

    FormFixture f;
    f.finishGreeting();
    // The two exercise memos are hidden until the lesson has begun and their own button is
    // clicked. The other two are already visible after the greeting.
    if (name.startsWith("MemoOpg")) {
        f->STARTClick();
        name == "MemoOpg1" ? f->Opg1Click() : f->Opg2Click();
    }
    auto* memo = static_cast<QPlainTextEdit*>(control(f.form(), name));
    QVERIFY(memo->isVisible());
    // Lets pending layout and show events run, so that the lines are broken at the memo's final
    // width.
    QCoreApplication::processEvents();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
    QVERIFY(layout);
    QStringList wrapped;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        // A plain text document lays out its blocks only when they are needed. Without this call a
        // block not yet drawn could report no lines and be listed as wrapped.
        layout->ensureBlockLayout(block);
        if (block.layout()->lineCount() != 1)
            wrapped << block.text();
    }
    QCOMPARE(wrapped, QStringList());
    // The caret at the end of the text marks the last line. Its rectangle is in viewport
    // coordinates, so its bottom must lie above the viewport's height; there is no scroll bar to
    // reach a line further down.
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    QVERIFY2(
        memo->cursorRect(end).bottom() < memo->viewport()->height(),
        qPrintable(QStringLiteral("%1 in %2").arg(memo->cursorRect(end).bottom()).arg(memo->viewport()->height())));
}

void TestLayout::window()
{
    // Sets up the application before the form is built, so that the form is made with those
    // settings and the checks below see them.
    PrepareApplication();
    FormFixture f;
    QCOMPARE(f->size(), QSize(762, 524));
    // W() and H() are not the size of the widget: they come out 8 px wider and 27 px higher than
    // the 762 by 524 above.
    QCOMPARE(QSize(f->W(), f->H()), QSize(770, 551));
    QCOMPARE(f->pos(), QPoint(140, 121));
    QCOMPARE(f->windowTitle(), QStringLiteral("Tonavik"));
    QCOMPARE(f->palette().color(QPalette::Window), f->palette().color(QPalette::Button));
    QVERIFY(!f->windowIcon().isNull());
    QCOMPARE(f->windowIcon().availableSizes().size(), 4);
}

void TestLayout::resizingMovesNoControl()
{
    FormFixture f;
    f.finishGreeting();
    // The search goes through all levels, so controls inside panels and the inner widgets of memos
    // are watched too. The list is taken once, and before[i] stays paired with all[i].
    const QList<QWidget*> all = f->findChildren<QWidget*>();
    QList<QRect> before;
    for (QWidget* w : all)
        before << w->geometry();
    // First larger, then smaller than the area the controls take up, then back to the starting
    // size, so that a control that moved and did not return is caught as well.
    for (QSize size : {QSize(1000, 700), QSize(400, 300), QSize(762, 524)}) {
        f->resize(size);
        QCoreApplication::processEvents();
        // Confirms that the window really took the size. With a minimum size above 400 by 300 the
        // check of the places would prove nothing.
        QCOMPARE(f->size(), size);
        for (qsizetype i = 0; i < all.size(); ++i)
            QCOMPARE(all[i]->geometry(), before[i]);
    }
}

void TestLayout::pictures()
{
    FormFixture f;
    // The picture is smaller than its control of 161 by 169 px. It is drawn unscaled in the top
    // left corner, which the next two checks pin.
    QCOMPARE(f->Image1->pixmap().size(), QSize(130, 141));
    QCOMPARE(f->Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!f->Image1->hasScaledContents());
    QFile bmp(QStringLiteral(":/pictures/image1.bmp"));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    // In a BMP file the colour depth is a little-endian number of two bytes at offset 28, so the
    // first 30 bytes just include it. For 24 the low byte says it all.
    QCOMPARE(static_cast<int>(bmp.read(30).at(28)), 24); // bits per pixel
    QVERIFY(!f->Image1->pixmap().toImage().allGray());

    // The entry picture is decoded when its panel first shows.
    QVERIFY(f->Image2->pixmap().isNull());
    f->NyFrekStreng->show();
    const QImage image2 = f->Image2->pixmap().toImage();
    QCOMPARE(image2.size(), QSize(268, 326));
    QVERIFY(image2.allGray());
    QCOMPARE(f->Image2->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!f->Image2->hasScaledContents());

    QCOMPARE(f->BitBtn4->iconSize(), QSize(25, 25));
    QCOMPARE(f->BitBtn2->iconSize(), QSize(43, 24));
    QCOMPARE(f->BitBtn1->iconSize(), QSize(44, 25));
    QCOMPARE(f->BitBtn3->iconSize(), QSize(25, 23));
    // These buttons carry a picture and no caption, so a missing icon would leave them blank.
    for (BitmapButton* b : {f->BitBtn1, f->BitBtn2, f->BitBtn3, f->BitBtn4})
        QVERIFY(b->text().isEmpty() && !b->icon().isNull());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
