// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/bridge.h"
#include "core/model/numbers.h"
#include "window/TForm1.h"

using namespace tonavik;

// Takes the window out of its opening state and opens and closes two exercises. Opening an
// exercise hides the spectrum's numbers, the first one its bars too, and swaps the exercise
// buttons for a memo, panels and a closing button. Closing undoes the swap and brings back the
// strings or the bars, whichever view is chosen.
void TForm1::STARTClick()
{
    const FocusHandOver focus(START, Button1);
    Partialtoner->setEnabled(true);
    Visstreng->setEnabled(true);
    Visfrek->setEnabled(true);
    MemoIntro->hide();
    ScrollBar1->setEnabled(true);
    // The scroll bar counts in tenths of a hertz: a base of 220 Hz puts it at 2200.
    ScrollBar1->setValue(static_cast<int>(Round(10 * Extended(BaseFrequency))));
    START->hide();
    // Set before the two texts below, which are worked out from it.
    Length2 = LongestLength;
    PlaceBridge();
    streng2->setText(QString::fromStdString(LengthText(Length2, m_decimalSeparator)));
    frek2->setText(
        QString::fromStdString(NumberToText(LowerToneFrequency(BaseFrequency, Length2), m_decimalSeparator) + "Hz"));
    StopStrengClick();
    Button2->show();
    streng2->setToolTip(tr("Klik her for at ændre længden!"));
    frek2->setToolTip(tr("Klik her for at ændre frekvensen!"));
}

namespace {
// Hands f each label with the bar of the same row and partial. The label comes first; a callback
// taking two QWidget pointers compiles just as well with them swapped.
template <typename F> void forEachSpectrumControl(TForm1& form, F f)
{
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            f(form.SpectrumLabel[r][k], form.SpectrumBar[r][k]);
}
} // namespace

void TForm1::Opg1Click()
{
    const FocusHandOver focus(Opg1, LukOpg1);
    forEachSpectrumControl(*this, [](QWidget* label, QWidget* bar) {
        label->hide();
        bar->hide();
    });
    MemoOpg1->show();
    LukOpg1->show();
    Opg1->hide();
    Opg2->hide();
    Gem->show();
    Panel3->show();
    Panel6->show();
    Button2->hide();
    Visstreng->hide();
    Visfrek->hide();
}

void TForm1::LukOpg1Click()
{
    const FocusHandOver focus(LukOpg1, Opg1);
    MemoOpg1->hide();
    LukOpg1->hide();
    Opg1->show();
    Opg2->show();
    Gem->hide();
    Panel3->hide();
    Panel6->hide();
    Button2->show();
    if (Visstreng->isChecked()) {
        string1->show();
        string2->show();
    } else {
        // Showing all sixteen bars here would be wrong: those beyond the right edge must stay
        // hidden, and crowded numbers thinned out. The update decides both anew.
        opdatersojlerClick();
    }
    Visstreng->show();
    Visfrek->show();
}

void TForm1::Opg2Click()
{
    const FocusHandOver focus(Opg2, LukOpg2);
    // The bars stay as they are; only their numbers go.
    forEachSpectrumControl(*this, [](QWidget* label, QWidget*) { label->hide(); });
    MemoOpg2->show();
    Opg1->hide();
    Opg2->hide();
    LukOpg2->show();
    Gem->show();
    Panel3->show();
    Panel6->show();
    Button2->hide();
}

void TForm1::LukOpg2Click()
{
    const FocusHandOver focus(LukOpg2, Opg2);
    MemoOpg2->hide();
    LukOpg2->hide();
    Opg1->show();
    Opg2->show();
    Gem->hide();
    Button2->show();
    Panel3->hide();
    Panel6->hide();
    if (Visstreng->isChecked()) {
        string1->show();
        string2->show();
    } else {
        opdatersojlerClick();
    }
}
