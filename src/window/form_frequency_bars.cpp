// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/frequency_bars.h"
#include "window/TForm1.h"

using namespace tonavik;

namespace {

// Drawing an arrowhead again over its older copy changes no pixel; dropping that copy keeps the
// surface from piling up strokes while the pupil drags a scroll bar or holds an arrow button.
void dropOlderCopy(std::vector<Stroke>& strokes, const Stroke& head)
{
    std::erase_if(strokes, [&](const Stroke& s) {
        return s.rgb == head.rgb && s.width == head.width && s.points == head.points;
    });
}

} // namespace

void TForm1::opdatersojlerClick()
{
    const bool spectrumView = Visfrek->isChecked();
    const int rowShift[2] = {RowShift1, RowShift2};
    for (int k = 1; k <= 8; ++k) {
        for (int r = 1; r <= 2; ++r) {
            Shape* bar = SpectrumBar[r - 1][k - 1];
            CaptionPanel* label = SpectrumLabel[r - 1][k - 1];
            const double a = PartialAmp[k - 1];
            const int left = BarLeft(r, k, BaseFrequency, Length2, ZoomHz);
            bar->setGeometry(left, BarTop(r, a, BarScale, BarRowShift[r - 1]), BarWidth, BarHeight(a, BarScale));
            label->move(BarLabelLeft(left), BarLabelTop(r, rowShift[r - 1]));
            if (spectrumView) {
                const bool shown = left <= LastShownBarLeft;
                bar->setVisible(shown);
                label->setVisible(shown);
            }
        }
    }
    for (int k = 1; k <= 8; ++k)
        for (int r = 1; r <= 2; ++r)
            SpectrumLabel[r - 1][k - 1]->setText(
                QString::fromStdString(BarLabelText(r, k, BaseFrequency, Length2, m_decimalSeparator)));
    if (spectrumView)
        KnapPilClick();
}

void TForm1::KnapPilClick()
{
    for (int row : {1, 2}) {
        const Stroke head = ArrowHead(row, row == 1 ? RowShift1 : RowShift2);
        dropOlderCopy(m_strokes, head);
        draw(head);
    }
}

void TForm1::VisfrekClick()
{
    PLzoom->show();
    ScBredde->show();
    ScBredde->setEnabled(true);
    ClearStringArea();
    ArrowTicks = 0;
    for (Shape* peg : {Shape1, Shape2, Shape3, Shape4})
        peg->hide();
    Panel1->show();
    klods->hide();
    string1->hide();
    string2->hide();
    Panel1->hide();
    draw(ArrowHead(1, RowShift1));
    for (auto& row : SpectrumBar)
        for (Shape* bar : row)
            bar->show();
    Akse1->show();
    akse2->show();
    TimerPile->start();
    opdatersojlerClick();
}

void TForm1::TimerPileTimer()
{
    if (ArrowTicks == 2) {
        // The pupil may have gone back to the strings within the 60 ms: no axes to finish there.
        if (Visfrek->isChecked())
            KnapPilClick();
        TimerPile->stop();
    }
    ++ArrowTicks;
}

void TForm1::VisstrengClick()
{
    ScBredde->hide();
    PLzoom->hide();
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) {
            SpectrumBar[r][k]->hide();
            SpectrumLabel[r][k]->hide();
        }
    ClearStringArea();
    for (Shape* w : {Shape1, Shape2, Shape3, Shape4, klods, string1, string2})
        w->show();
    Akse1->hide();
    akse2->hide();
}

void TForm1::ScBreddeChange()
{
    ZoomHz = ScBredde->value();
    opdatersojlerClick();
}
