// SPDX-License-Identifier: GPL-3.0-or-later
// Readouts, fields and labels whose text follows the instrument show it whole at every value it
// can take, with either decimal separator, measured with each control's own font; and the spectrum
// labels, side by side, leave each other's numbers whole. A second run hides the narrow face.
#include <QFontDatabase>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "core/model/bridge.h"
#include "core/model/numbers.h"
#include "core/model/value_entry.h"
#include "core/timbre/partials.h"
#include "core/view/frequency_bars.h"
#include "support/form_fixture.h"
#include "support/language.h"
#include "support/named_controls.h"

using namespace tonavik;

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

QWidget* control(TForm1& f, const QString& name)
{
    if (QWidget* w = ControlNamed(f, name))
        return w;
    qFatal("no control named %s", qPrintable(name));
}

QStringList baseFrequencyTexts(TForm1& f, char sep)
{
    QStringList texts;
    for (int p = f.ScrollBar1->minimum(); p <= f.ScrollBar1->maximum(); ++p)
        texts << qs(HzText(BaseFrequencyOfPosition(p), sep));
    return texts;
}

QStringList lengthTexts(char sep)
{
    QStringList texts;
    for (long long t = Round(10 * ShortestLength); t <= Round(10 * LongestLength); ++t)
        texts << qs(LengthText(t / 10.0, sep));
    return texts;
}

// Every tenth of a hertz the lower string can have, typed frequencies included: from the lowest
// base frequency up to the highest frequency still accepted at the highest one.
QStringList lowerFrequencyTexts(TForm1& f, char sep, const std::string& unit)
{
    const double lowest = BaseFrequencyOfPosition(f.ScrollBar1->minimum());
    const double highest = BaseFrequencyOfPosition(f.ScrollBar1->maximum());
    QStringList texts;
    for (long long t = Round(10.0L * lowest);; ++t) {
        const std::string number = NumberToText(t / 10.0L, sep);
        if (t > Round(10.0L * highest) && FrequencyEntry(number, highest, sep).outcome != Entry::Accepted)
            return texts;
        texts << qs(number + unit);
    }
}

// A spectrum label shows while its bar does, and the widest zoom shows the most.
QStringList barLabelTexts(TForm1& f, char sep, int row, int k)
{
    const int zoom = f.ScBredde->maximum();
    QStringList texts;
    if (row == 1) {
        for (int p = f.ScrollBar1->minimum(); p <= f.ScrollBar1->maximum(); ++p) {
            const double base = BaseFrequencyOfPosition(p);
            if (BarLeft(1, k, base, LongestLength, zoom) <= LastShownBarLeft)
                texts << qs(BarLabelText(1, k, base, LongestLength, sep));
        }
        return texts;
    }
    // The lower string's partials lie on a grid too fine to walk: take every tenth up to the
    // highest frequency whose bar still shows, and one more for the label's rounding.
    long long t = 0;
    while (BarLeft(1, 1, t / 10.0, LongestLength, zoom) <= LastShownBarLeft)
        texts << qs(NumberToText(t++ / 10.0L, sep));
    texts << qs(NumberToText(t / 10.0L, sep));
    return texts;
}

// Every text the named control can show.
QStringList shownTexts(TForm1& f, const QString& name, char sep)
{
    if (name == "Edit1" || name == "frek1")
        return baseFrequencyTexts(f, sep);
    if (name == "streng2" || name == "NyStrengFelt")
        return lengthTexts(sep);
    if (name == "frek2")
        return lowerFrequencyTexts(f, sep, "Hz");
    if (name == "NyFrekFelt")
        return lowerFrequencyTexts(f, sep, "");
    if (name.startsWith("PLff"))
        return barLabelTexts(f, sep, name[4].digitValue(), name[5].digitValue());
    if (name.startsWith("PLpar")) {
        QStringList texts;
        for (int p = 0; p <= 100; ++p)
            texts << qs(PercentText(p));
        return texts;
    }
    return {control(f, name)->property("text").toString()};
}

QString widest(const QStringList& texts, const QFontMetrics& fm)
{
    QString widest;
    for (const QString& text : texts)
        if (fm.horizontalAdvance(text) > fm.horizontalAdvance(widest))
            widest = text;
    return widest;
}

// Opens what the control stands on, as the pupil would.
void bringIntoView(FormFixture& f, const QString& name)
{
    if (name == "NyStrengFelt" || name == "NyStrengTekst") {
        f->streng2Click();
    } else if (name == "NyFrekFelt" || name == "NyFrekTekst") {
        f->frek2Click();
    } else if (name.startsWith("PLpar")) {
        f->PartialtonerClick();
    } else if (name.startsWith("PLff") || name == "PLzoom") {
        f->Visfrek->click();
        f->ScBredde->setValue(f->ScBredde->maximum()); // every bar and label of 220 Hz shows
    }
}

QImage picture(QWidget* w)
{
    return w->grab().toImage();
}

// Whether the text shows whole: a line edit must not have scrolled it, which it does as soon as
// text and cursor outgrow the field; a caption's ink must lie inside its contents where its
// alignment puts it.
QString clipping(QWidget* w, const QString& text)
{
    const QFontMetrics fm(w->font());
    const int advance = fm.horizontalAdvance(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->clearFocus(); // no blinking cursor in the pictures
        const QImage filled = picture(e);
        e->setCursorPosition(0);
        if (picture(e) == filled)
            return {};
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QRect room =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        return QStringLiteral("scrolled: %1 px of text in a field with %2 px inside its frame")
            .arg(advance)
            .arg(room.width());
    }
    const QRect room = w->contentsRect();
    const QRectF ink = QFontMetricsF(w->font()).boundingRect(text);
    const Qt::Alignment align = QStyle::visualAlignment(w->layoutDirection(), static_cast<QLabel*>(w)->alignment());
    const qreal left = align & Qt::AlignHCenter ? (room.width() - advance) / 2.0
                       : align & Qt::AlignRight ? room.width() - advance
                                                : 0;
    if (advance <= room.width() && left + ink.left() >= 0 && left + ink.right() <= room.width())
        return {};
    return QStringLiteral("%1 px of text in %2 px").arg(advance).arg(room.width());
}

// Where a label's number leaves ink in the window, as its centred caption puts it.
QRect inkInWindow(const QLabel* label)
{
    const QFontMetrics fm(label->font());
    const QRect room = label->geometry();
    const QRect ink = fm.tightBoundingRect(label->text());
    const int baseline = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
    return ink.translated(room.left() + (room.width() - fm.horizontalAdvance(label->text())) / 2, baseline);
}

// What is wrong with one row of spectrum labels as laid out: a number cut off by its own label, one
// running into the next, or a shown bar whose neighbours on both sides have no number either.
QString rowFault(TForm1& f, int row)
{
    QRect lastInk;
    bool lastBarUnlabelled = false;
    for (int k = 0; k < 8; ++k) {
        const CaptionPanel* label = f.SpectrumLabel[row][k];
        if (f.SpectrumBar[row][k]->isHidden())
            break;
        if (label->isHidden()) {
            if (k == 0 || lastBarUnlabelled)
                return QStringLiteral("partial %1 of row %2 without a number").arg(k + 1).arg(row + 1);
            lastBarUnlabelled = true;
            continue;
        }
        lastBarUnlabelled = false;
        const QString clipped = clipping(const_cast<CaptionPanel*>(label), label->text());
        if (!clipped.isEmpty())
            return QStringLiteral("\"%1\": %2").arg(label->text(), clipped);
        const QRect ink = inkInWindow(label);
        if (!lastInk.isNull() && ink.left() <= lastInk.right() + 1)
            return QStringLiteral("\"%1\" runs into the number before it").arg(label->text());
        lastInk = ink;
    }
    return {};
}

// A strip of the window under a row's bars, where its labels stand.
QImage labelStrip(TForm1& f, int row)
{
    const QWidget* label = f.SpectrumLabel[row][0];
    return f.grab(QRect(0, label->y(), f.width(), label->height())).toImage();
}

} // namespace

class TestWholeTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { AddLanguageRows(); }
    void initTestCase();
    void init() { PinRowLanguage(); }
    void widestTextShowsWhole_data();
    void widestTextShowsWhole();
    void textsAsThePupilMeetsThem_data();
    void textsAsThePupilMeetsThem();
    void labelRowsAtEveryZoomAndFrequency_data();
    void labelRowsAtEveryZoomAndFrequency();
    void labelRowsOnScreen_data();
    void labelRowsOnScreen();
    void instructionBesideExerciseCover();
};

void TestWholeTexts::initTestCase()
{
    // The run that hides the narrow face must really lack it, or it proves nothing.
    if (qEnvironmentVariableIsSet("TONAVIK_WITHOUT_NARROW_FACE"))
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Liberation Sans Narrow"), Qt::CaseInsensitive));
}

void TestWholeTexts::widestTextShowsWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<char>("separator");

    QStringList names{"Edit1",        "frek1",       "streng2",       "frek2", "NyFrekFelt",
                      "NyStrengFelt", "NyFrekTekst", "NyStrengTekst", "PLzoom"};
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 8; ++k)
            names << QStringLiteral("PLff%1%2").arg(r).arg(k);
    for (int k = 1; k <= 8; ++k)
        names << QStringLiteral("PLpar%1").arg(k);
    for (char sep : {',', '.'})
        for (const QString& name : names)
            QTest::addRow("%s %c", qPrintable(name), sep) << name << sep;
}

// The widest text a control can show, by its own font, put where the pupil sees it.
void TestWholeTexts::widestTextShowsWhole()
{
    QFETCH(QString, name);
    QFETCH(char, separator);

    FormFixture f(true, separator);
    f.startLesson();
    bringIntoView(f, name);
    QWidget* w = control(f.form(), name);
    QVERIFY(w->isVisible());
    const QString text = widest(shownTexts(f.form(), name, separator), QFontMetrics(w->font()));
    QVERIFY(!text.isEmpty());
    w->setProperty("text", text);
    const QString clipped = clipping(w, text);
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(text, clipped)));
}

void TestWholeTexts::textsAsThePupilMeetsThem_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("basePosition");
    QTest::addColumn<QString>("length"); // typed with a decimal comma

    for (char sep : {',', '.'}) {
        QTest::addRow("220.5 Hz, 885 mm, %c", sep) << sep << 2205 << "885";
        QTest::addRow("440 Hz, 30 mm, %c", sep) << sep << 4400 << "30";
        QTest::addRow("333.3 Hz, 30 mm, %c", sep) << sep << 3333 << "30";
        QTest::addRow("110.1 Hz, 999.9 mm, %c", sep) << sep << 1101 << "999,9";
    }
}

// Through the program's own handlers: the base frequency from its scroll bar, the length typed,
// then each entry field opened.
void TestWholeTexts::textsAsThePupilMeetsThem()
{
    QFETCH(char, separator);
    QFETCH(int, basePosition);
    QFETCH(QString, length);

    FormFixture f(true, separator);
    f.startLesson();
    f->ScrollBar1->setValue(basePosition);
    f->streng2Click();
    f->NyStrengFelt->setText(QString(length).replace(QLatin1Char(','), QLatin1Char(separator)));
    f->StrengLukClick();
    QVERIFY(!f->NyFrekStreng->isVisible());

    QStringList clipped;
    auto check = [&](const QString& name) {
        QWidget* w = control(f.form(), name);
        if (!w->isVisible())
            return void(clipped << name + QStringLiteral(" hidden"));
        const QString text = w->property("text").toString();
        const QString why = clipping(w, text);
        if (!why.isEmpty())
            clipped << QStringLiteral("%1 \"%2\": %3").arg(name, text, why);
    };
    for (const char* name : {"Edit1", "frek1", "streng2", "frek2"})
        check(name);
    f->frek2Click();
    check("NyFrekFelt");
    check("NyFrekStrengTekst");
    f->FrekLukClick();
    f->streng2Click();
    check("NyStrengFelt");
    check("NyFrekStrengTekst");
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestWholeTexts::labelRowsAtEveryZoomAndFrequency_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<double>("length");
    for (char sep : {',', '.'})
        for (double length : {1000.0, 999.9, 500.0})
            QTest::addRow("%g mm, %c", length, sep) << sep << length;
}

// Every base frequency at zooms from fully in to fully out, the lower string at a few lengths.
void TestWholeTexts::labelRowsAtEveryZoomAndFrequency()
{
    QFETCH(char, separator);
    QFETCH(double, length);
    if (!RowIsDanish())
        QSKIP("numbers read alike in every language");

    FormFixture f(true, separator);
    f.startLesson();
    f->moveBridgeTo(length);
    f->Visfrek->click();
    QStringList faults;
    for (int zoom : {800, 1200, 2000, 2400}) {
        f->ScBredde->setValue(zoom);
        for (int p = f->ScrollBar1->minimum(); p <= f->ScrollBar1->maximum() && faults.size() < 10; ++p) {
            f->ScrollBar1->setValue(p);
            for (int row = 0; row < 2; ++row) {
                const QString fault = rowFault(f.form(), row);
                if (!fault.isEmpty())
                    faults << QStringLiteral("%1 Hz, zoom %2: %3").arg(f->BaseFrequency).arg(zoom).arg(fault);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestWholeTexts::labelRowsOnScreen_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("basePosition");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("zoom");
    for (char sep : {',', '.'}) {
        QTest::addRow("110.1 Hz, zoomed out, %c", sep) << sep << 1101 << 1000.0 << 2400;
        QTest::addRow("116 Hz, zoomed out, %c", sep) << sep << 1160 << 1000.0 << 2400;
        QTest::addRow("125.1 Hz, zoomed out, %c", sep) << sep << 1251 << 1000.0 << 2400;
        QTest::addRow("130 Hz, 999.9 mm, zoomed out, %c", sep) << sep << 1300 << 999.9 << 2400;
        QTest::addRow("220 Hz, 885 mm, %c", sep) << sep << 2200 << 885.0 << 1200;
    }
}

// As the screen shows them: each number's pixels, drawn alone, are the same with all its
// neighbours drawn too.
void TestWholeTexts::labelRowsOnScreen()
{
    QFETCH(char, separator);
    QFETCH(int, basePosition);
    QFETCH(double, length);
    QFETCH(int, zoom);

    FormFixture f(true, separator);
    f.startLesson();
    f->moveBridgeTo(length);
    f->Visfrek->click();
    f->ScBredde->setValue(zoom);
    f->ScrollBar1->setValue(basePosition);
    for (int row = 0; row < 2; ++row) {
        QList<CaptionPanel*> shown;
        for (CaptionPanel* label : f->SpectrumLabel[row])
            if (label->isVisible())
                shown << label;
        QVERIFY(shown.size() > 1);
        const QImage all = labelStrip(f.form(), row);
        for (CaptionPanel* label : shown)
            label->hide();
        const QImage none = labelStrip(f.form(), row);
        for (CaptionPanel* label : shown) {
            label->show();
            const QImage alone = labelStrip(f.form(), row);
            label->hide();
            int ink = 0;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = 0; x < alone.width(); ++x) {
                    if (alone.pixel(x, y) == none.pixel(x, y))
                        continue;
                    ++ink;
                    QVERIFY2(all.pixel(x, y) == alone.pixel(x, y),
                             qPrintable(QStringLiteral("\"%1\" is covered at x %2").arg(label->text()).arg(x)));
                }
            QVERIFY2(ink > 0, qPrintable(label->text()));
        }
    }
}

// With exercise 2 open, a cover stands just right of the instruction text and above it; no ink of
// the text may lie under it.
void TestWholeTexts::instructionBesideExerciseCover()
{
    FormFixture f;
    f.startLesson();
    f->Opg2Click();
    QVERIFY(f->Panel6->isVisible() && f->Memo1->isVisible());
    const QRect cover = f->Panel6->geometry();
    const QImage memo = f->Memo1->grab().toImage();
    const int background = qGray(memo.pixel(0, 0));
    int inkRight = -1;
    for (int y = 0; y < memo.height(); ++y)
        if (cover.contains(cover.left(), f->Memo1->y() + y))
            for (int x = 0; x < memo.width(); ++x)
                if (qGray(memo.pixel(x, y)) < background - 96)
                    inkRight = std::max(inkRight, x);
    QVERIFY(inkRight >= 0);
    QCOMPARE_LT(f->Memo1->x() + inkRight, cover.left());
}

QTEST_MAIN(TestWholeTexts)
#include "tst_whole_texts.moc"
