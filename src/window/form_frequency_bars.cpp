// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include <QFontInfo>
#include <QFontMetrics>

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

// Whether every number a label can show lies whole inside a label of the given width: four
// figures and a tenth, since no bar in view stands above 2500 Hz. Of the widest figure, but
// beginning and ending with each figure, whose ink may reach further out.
bool widestNumberFits(const QFont& font, int labelWidth, char decimalSeparator)
{
    const QFontMetrics fm(font);
    const QString digits = QStringLiteral("0123456789");
    QChar widest = digits[0];
    for (QChar digit : digits)
        if (fm.horizontalAdvance(digit) > fm.horizontalAdvance(widest))
            widest = digit;
    for (QChar first : digits)
        for (QChar last : digits) {
            const QString text = first + QString(3, widest) + QLatin1Char(decimalSeparator) + last;
            const int advance = fm.horizontalAdvance(text);
            const QRect ink = fm.tightBoundingRect(text);
            const int left = (labelWidth - advance) / 2;
            if (advance > labelWidth || left + ink.left() < 0 || left + ink.right() >= labelWidth)
                return false;
        }
    return true;
}

// Where a label's number leaves ink, in the window's coordinates, as its centred caption puts it.
QRect inkOf(const CaptionPanel* label)
{
    const QFontMetrics fm(label->font());
    const QRect room = label->geometry();
    const QRect ink = fm.tightBoundingRect(label->text());
    const int left = room.left() + (room.width() - fm.horizontalAdvance(label->text())) / 2;
    return ink.translated(left, 0);
}

// A label is wider than its number, and filled it would cover the end of the number before it.
// Filled only behind its own number, with a pixel to spare, it still keeps an axis's arrowhead
// off its last figure.
void fillBehindNumberOnly(CaptionPanel* label)
{
    const QRect ink = inkOf(label).translated(-label->x(), 0);
    label->setMask(QRegion(ink.left() - 1, 0, ink.width() + 2, label->height()));
}

} // namespace

QFont TForm1::spectrumLabelFont(int narrowestLabel) const
{
    QFont narrow(QStringLiteral("Liberation Sans Narrow"));
    narrow.setPixelSize(11);
    if (QFontInfo(narrow).family().compare(narrow.family(), Qt::CaseInsensitive) == 0 &&
        widestNumberFits(narrow, narrowestLabel, m_decimalSeparator))
        return narrow;
    // Some releases ship the narrow face apart, and a system may lack it: fontconfig then offers
    // any face, often a wide one. Our own face, drawn narrower as far as the numbers need, keeps
    // their height; only where even that fails is the face made smaller.
    QFont font(QStringLiteral("Liberation Sans"));
    for (int pixels = 11; pixels >= 8; --pixels)
        for (int stretch = 100; stretch >= 70; stretch -= 2) {
            font.setPixelSize(pixels);
            font.setStretch(stretch);
            if (widestNumberFits(font, narrowestLabel, m_decimalSeparator))
                return font;
        }
    return font;
}

void TForm1::thinOutSpectrumLabels()
{
    // Where the bars stand closer than their numbers are wide, a number would run into its
    // neighbour's. The row then shows the number of every other bar, from the fundamental on (or
    // of every third, and so on, should that still be too close): a regular pattern the pupil can
    // read on.
    // Three clear pixels, a blank, keep two numbers apart; the figures of one number lie closer.
    constexpr int clearPixels = 3;
    for (auto& row : SpectrumLabel) {
        std::vector<CaptionPanel*> shown;
        for (CaptionPanel* label : row)
            if (!label->isHidden())
                shown.push_back(label);
        for (std::size_t every = 1; every <= shown.size(); ++every) {
            bool apart = true;
            for (std::size_t i = every; i < shown.size() && apart; i += every)
                apart = inkOf(shown[i]).left() - inkOf(shown[i - every]).right() - 1 >= clearPixels;
            if (apart) {
                for (std::size_t i = 0; i < shown.size(); ++i)
                    shown[i]->setVisible(i % every == 0);
                break;
            }
        }
    }
}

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
        for (int r = 1; r <= 2; ++r) {
            CaptionPanel* label = SpectrumLabel[r - 1][k - 1];
            label->setText(QString::fromStdString(BarLabelText(r, k, BaseFrequency, Length2, m_decimalSeparator)));
            fillBehindNumberOnly(label);
        }
    if (spectrumView) {
        thinOutSpectrumLabels();
        KnapPilClick();
    }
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
