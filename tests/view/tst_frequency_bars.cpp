// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QTest>

#include "core/view/strokes.h"
#include "support/form_fixture.h"

using namespace tonavik;

namespace {

// Checks the spectrum picture with its two rows of bars: where bars and labels stand, which of
// them show, and when the arrowheads on the axes are drawn. All tests but bridgeMovedInStringView
// build a SpectrumForm, which starts a lesson and clicks Visfrek, so they begin with the spectrum
// on screen. They drive the form through its controls, public fields and timer handlers, then read
// back widgets, recorded strokes or grabbed pixels. Rows and partials count from 1 in the test
// data but from 0 in SpectrumBar and SpectrumLabel.
struct SpectrumForm {
    FormFixture f;
    SpectrumForm()
    {
        f.startLesson();
        FormFixture::click(f->Visfrek);
    }
};

// The point count matters: a resting string is also a black stroke of width 2, but it has two
// points, while an arrowhead has three with its tip in the middle.
bool isArrowHead(const Stroke& s)
{
    return s.rgb == Black && s.width == 2 && s.points.size() == 3 && s.points[1].x == 592;
}

// Counts recorded strokes, not pixels, so an arrowhead drawn twice in the same place counts twice.
qsizetype arrowHeadCount(const TForm1& form)
{
    return std::count_if(form.strokes().begin(), form.strokes().end(), isArrowHead);
}

bool isBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

} // namespace

class TestFrequencyBars : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void defaultTimbreBars_data();
    void defaultTimbreBars();
    void zoomBarSetsZoom();
    void bridgeMovedInStringView();
    void choosingSpectrumAgainDoesNothing();
    void arrowHeadsRedrawnOnThirdTick();
    void stringViewWipesSpectrum();
    void noArrowHeadsAfterQuickReturnToStrings();
    void arrowHeadsDoNotPileUp();
    void pixels();
};

// The expected numbers fit left = round(f * 552 / zoom) - 5, where f is the partial's frequency:
// 220 * 552 / 1200 = 101.2 gives 101, so left is 96. In row 2 the base is first scaled by 1000 /
// length2, so 500 mm turns 220 Hz into 440 Hz. The lefts cover all eight bars, hidden ones too.
void TestFrequencyBars::layout_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("baseFrequency");
    QTest::addColumn<double>("length2");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QStringList>("shownLabels"); // one per shown bar, from partial 1 on

    const QList<int> at1200{96, 197, 299, 400, 501, 602, 703, 805};
    const QStringList upTo1100{"220", "440", "660", "880", "1100"};
    QTest::addRow("row 1, 1000 mm") << 1 << 220.0 << 1000.0 << 1200 << at1200 << upTo1100;
    QTest::addRow("row 2, 1000 mm") << 2 << 220.0 << 1000.0 << 1200 << at1200 << upTo1100;
    QTest::addRow("row 2, 500 mm") << 2 << 220.0 << 500.0 << 1200
                                   << QList<int>{197, 400, 602, 805, 1007, 1209, 1412, 1614}
                                   << QStringList{"440", "880"};
    QTest::addRow("zoom 2400") << 1 << 220.0 << 1000.0 << 2400 << QList<int>{46, 96, 147, 197, 248, 299, 349, 400}
                               << QStringList{"220", "440", "660", "880", "1100", "1320", "1540", "1760"};
    QTest::addRow("zoom 800") << 1 << 220.0 << 1000.0 << 800 << QList<int>{147, 299, 450, 602, 754, 906, 1058, 1209}
                              << QStringList{"220", "440", "660"};
    // Partials 1 and 3 lie on 126.5 and 379.5: the halves go to the even neighbour.
    QTest::addRow("zoom 960") << 1 << 220.0 << 1000.0 << 960 << QList<int>{121, 248, 375, 501, 627, 754, 881, 1007}
                              << QStringList{"220", "440", "660", "880"};
    // This row and the next bracket the visibility limit. Partial 5 at 1250 Hz gives 575 - 5 = 570
    // and shows; at 1252 Hz it gives 575.92, rounded to 576, and left 571 is hidden.
    QTest::addRow("left 570 shown") << 1 << 250.0 << 1000.0 << 1200
                                    << QList<int>{110, 225, 340, 455, 570, 685, 800, 915}
                                    << QStringList{"250", "500", "750", "1000", "1250"};
    QTest::addRow("left 571 hidden") << 1 << 250.4 << 1000.0 << 1200
                                     << QList<int>{110, 225, 341, 456, 571, 686, 801, 916}
                                     << QStringList{"250,4", "500,8", "751,2", "1001,6"};
    QTest::addRow("row 1, 261.6 Hz") << 1 << 261.6 << 1000.0 << 1200
                                     << QList<int>{115, 236, 356, 476, 597, 717, 837, 958}
                                     << QStringList{"261,6", "523,2", "784,8", "1046,4"};
    QTest::addRow("row 2, 885 mm") << 2 << 220.0 << 885.0 << 1200 << QList<int>{109, 224, 338, 452, 567, 681, 795, 910}
                                   << QStringList{"248,6", "497,2", "745,8", "994,4", "1242,9"};
}

void TestFrequencyBars::layout()
{
    QFETCH(int, row);
    QFETCH(double, baseFrequency);
    QFETCH(double, length2);
    QFETCH(int, zoom);
    QFETCH(QList<int>, lefts);
    QFETCH(QStringList, shownLabels);

    SpectrumForm s;
    TForm1& form = s.f.form();
    // The fields are set directly, so opdatersojlerClick has to follow. The slider can't stand in
    // for it: setValue with the value already set emits no change signal.
    form.BaseFrequency = baseFrequency;
    form.Length2 = length2;
    form.ScBredde->setValue(zoom);
    form.opdatersojlerClick();

    const int labelTop = row == 1 ? 151 : 244;
    for (int k = 1; k <= 8; ++k) {
        const Shape* bar = form.SpectrumBar[row - 1][k - 1];
        const CaptionPanel* label = form.SpectrumLabel[row - 1][k - 1];
        // The shown bars have no gaps, so the number of labels is enough: with three labels,
        // partials 1 to 3 show and 4 to 8 are hidden, yet still have to be placed.
        const bool shown = k <= shownLabels.size();
        QCOMPARE(bar->x(), lefts[k - 1]);
        QCOMPARE(bar->width(), 9);
        QCOMPARE(label->pos(), QPoint(lefts[k - 1] - 12, labelTop));
        QCOMPARE(bar->isVisible(), shown);
        QCOMPARE(label->isVisible(), shown);
        if (shown)
            QCOMPARE(label->text(), shownLabels[k - 1]);
    }
}

void TestFrequencyBars::defaultTimbreBars_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("tops");

    // Top plus height is constant within a row: 84 + 62 and 144 + 2 both give 146, and row 2 gives
    // 239. The bars thus grow upwards from a common lower edge.
    QTest::addRow("row 1") << 1 << QList<int>{84, 114, 126, 129, 132, 136, 138, 144};
    QTest::addRow("row 2") << 2 << QList<int>{177, 207, 219, 222, 225, 229, 231, 237};
}

void TestFrequencyBars::defaultTimbreBars()
{
    QFETCH(int, row);
    QFETCH(QList<int>, tops);

    SpectrumForm s;
    const QList<int> heights{62, 32, 20, 17, 14, 10, 8, 2};
    for (int k = 1; k <= 8; ++k) {
        const Shape* bar = s.f->SpectrumBar[row - 1][k - 1];
        QCOMPARE(bar->y(), tops[k - 1]);
        QCOMPARE(bar->height(), heights[k - 1]);
    }
}

void TestFrequencyBars::zoomBarSetsZoom()
{
    SpectrumForm s;
    TForm1& form = s.f.form();
    QVERIFY(form.ScBredde->isVisible() && form.ScBredde->isEnabled() && form.PLzoom->isVisible());
    QCOMPARE(form.PLzoom->text(), QStringLiteral("Zoom ind/ud"));

    // The zoom starts at 1200, so a single step has to be 1.
    form.ScBredde->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(form.ZoomHz, 1201);
    form.ScBredde->setValue(2400);
    QCOMPARE(form.ZoomHz, 2400);
    // Moving the slider must lay out the bars by itself; nothing else is called here. Partial 8 is
    // 1760 Hz: 1760 * 552 / 2400 = 404.8, rounded to 405, less 5 is 400.
    QCOMPARE(form.SpectrumBar[0][7]->x(), 400);
    QVERIFY(form.SpectrumBar[0][7]->isVisible());
    form.ScBredde->setValue(800);
    // Row 2 follows the same slider. Partial 4 would stand at 602, past the limit of 570, so its
    // bar and label both hide.
    QCOMPARE(form.SpectrumBar[1][2]->x(), 450);
    QVERIFY(!form.SpectrumBar[1][3]->isVisible());
    QVERIFY(!form.SpectrumLabel[1][3]->isVisible());
}

// Moves the bridge before the spectrum is first chosen. The bars must stay hidden meanwhile, and
// the click on Visfrek must then use the new length: 220 * 1000 / 900 = 244.4 Hz.
void TestFrequencyBars::bridgeMovedInStringView()
{
    FormFixture f;
    f.startLesson();
    for (int i = 0; i < 100; ++i)
        f->Timer3Timer(); // the double arrow held: 1000 mm down to 900 mm
    QCOMPARE(f->Length2, 900.0);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) {
            QVERIFY(!f->SpectrumBar[r][k]->isVisible());
            QVERIFY(!f->SpectrumLabel[r][k]->isVisible());
        }

    FormFixture::click(f->Visfrek);
    const QList<int> lefts{107, 220, 332, 445, 557, 670, 782, 895};
    const QStringList labels{"244,4", "488,9", "733,3", "977,8", "1222,2"};
    for (int k = 1; k <= 8; ++k) {
        const bool shown = k <= 5;
        QCOMPARE(f->SpectrumBar[1][k - 1]->x(), lefts[k - 1]);
        QCOMPARE(f->SpectrumBar[1][k - 1]->isVisible(), shown);
        QCOMPARE(f->SpectrumLabel[1][k - 1]->isVisible(), shown);
        if (shown)
            QCOMPARE(f->SpectrumLabel[1][k - 1]->text(), labels[k - 1]);
    }
    // Row 1 doesn't depend on the bridge and still ends with partial 5.
    QVERIFY(f->SpectrumBar[0][4]->isVisible());
    QVERIFY(!f->SpectrumBar[0][5]->isVisible());
    QVERIFY(f->Akse1->isVisible() && f->akse2->isVisible());
    QVERIFY(!f->klods->isVisible() && !f->Shape1->isVisible() && !f->string2->isVisible());
}

void TestFrequencyBars::choosingSpectrumAgainDoesNothing()
{
    SpectrumForm s;
    TForm1& form = s.f.form();
    // The ticks of the first click are run out here, so an active timer or a changed ArrowTicks
    // further down can come only from the second click.
    s.f.runSequence(form.TimerPile, &TForm1::TimerPileTimer);
    const int ticks = form.ArrowTicks;
    // Without this wipe the arrowheads of the first click would still be counted.
    form.ClearStringArea();

    FormFixture::click(form.Visfrek);
    QVERIFY(form.Visfrek->isChecked());
    QVERIFY(!form.TimerPile->isActive());
    QCOMPARE(form.ArrowTicks, ticks);
    QCOMPARE(arrowHeadCount(form), 0);
}

void TestFrequencyBars::arrowHeadsRedrawnOnThirdTick()
{
    SpectrumForm s;
    TForm1& form = s.f.form();
    QVERIFY(form.TimerPile->isActive());
    QCOMPARE(form.TimerPile->interval(), 20);
    // Both arrowheads are there before the test calls a tick, so the third tick repeats a drawing
    // already made.
    QCOMPARE(arrowHeadCount(form), 2);
    form.ClearStringArea(); // as a repaint of the area would

    form.TimerPileTimer();
    form.TimerPileTimer();
    QCOMPARE(arrowHeadCount(form), 0);
    QVERIFY(form.TimerPile->isActive());
    form.TimerPileTimer();
    QCOMPARE(arrowHeadCount(form), 2);
    QVERIFY(!form.TimerPile->isActive());
    // front() and back() rely on the drawing order, row 1 before row 2. The line runs from 10
    // pixels left of and above the tip to 10 pixels left of and below it.
    QCOMPARE(form.strokes().front().points, (std::vector<Point>{{582, 137}, {592, 147}, {582, 157}}));
    QCOMPARE(form.strokes().back().points, (std::vector<Point>{{582, 230}, {592, 240}, {582, 250}}));
}

void TestFrequencyBars::stringViewWipesSpectrum()
{
    SpectrumForm s;
    TForm1& form = s.f.form();
    FormFixture::click(form.Visstreng);

    QCOMPARE(arrowHeadCount(form), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{form.Shape1, form.Shape2, form.Shape3, form.Shape4, form.klods,
                                                      form.string1, form.string2})
        QVERIFY(w->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form.ScBredde, form.PLzoom, form.Akse1, form.akse2})
        QVERIFY(!w->isVisible());
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) {
            QVERIFY(!form.SpectrumBar[r][k]->isVisible());
            QVERIFY(!form.SpectrumLabel[r][k]->isVisible());
        }
}

// Leaves the spectrum after one tick of three. Whatever ticks remain must draw nothing, or
// arrowheads would land in the string picture.
void TestFrequencyBars::noArrowHeadsAfterQuickReturnToStrings()
{
    SpectrumForm s;
    TForm1& form = s.f.form();
    form.TimerPileTimer();
    FormFixture::click(form.Visstreng);
    s.f.runSequence(form.TimerPile, &TForm1::TimerPileTimer);

    QCOMPARE(arrowHeadCount(form), 0);
    QVERIFY(!form.TimerPile->isActive());
}

void TestFrequencyBars::arrowHeadsDoNotPileUp()
{
    SpectrumForm s;
    TForm1& form = s.f.form();
    // Goes through 401 zoom values. If a change added arrowheads without removing the old ones,
    // the count would climb past 2.
    for (int zoom = 800; zoom <= 2400; zoom += 4)
        form.ScBredde->setValue(zoom);
    QCOMPARE(arrowHeadCount(form), 2);
}

void TestFrequencyBars::pixels()
{
    SpectrumForm s;
    const QImage image = s.f->grab().toImage();

    const QList<int> lefts{96, 197, 299, 400, 501};
    const QList<int> heights{62, 32, 20, 17, 14};
    for (int row = 1; row <= 2; ++row)
        for (int k = 1; k <= 5; ++k) {
            const int left = lefts[k - 1];
            const int bottom = row == 1 ? 145 : 238; // lowest row of the bar, one free row above the axis
            // For row 1, partial 1 the middle is 145 - 31 = 114 and the top 145 - 62 + 1 = 84, the
            // top that defaultTimbreBars expects.
            const int middle = bottom - heights[k - 1] / 2;
            QVERIFY2(isBlack(image, left, middle) && isBlack(image, left + 8, middle), "outline");
            QCOMPARE(image.pixelColor(left + 4, middle), QColor(Qt::white));
            // Columns just outside the outline must not be black, which pins the width at 9.
            QVERIFY(!isBlack(image, left - 1, middle) && !isBlack(image, left + 9, middle));
            QVERIFY2(isBlack(image, left + 4, bottom) && isBlack(image, left + 4, bottom - heights[k - 1] + 1), "ends");
        }
    for (int x : {30, 300, 591})
        for (int y : {147, 148, 240, 241})
            QVERIFY2(isBlack(image, x, y), qPrintable(QStringLiteral("axis at %1,%2").arg(x).arg(y)));
    for (int tipY : {147, 240})
        for (int i = 1; i < 10; ++i) {
            QVERIFY2(isBlack(image, 582 + i, tipY - 10 + i), "upper edge of an arrowhead");
            QVERIFY2(isBlack(image, 582 + i, tipY + 10 - i), "lower edge of an arrowhead");
        }
}

QTEST_MAIN(TestFrequencyBars)
#include "tst_frequency_bars.moc"
