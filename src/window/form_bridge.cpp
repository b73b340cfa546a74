// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/bridge.h"
#include "window/TForm1.h"

using namespace tonavik;

// Derives the horizontal place from Length2 alone and keeps the height, so whoever changes Length2
// must call this afterwards, as moveBridgeTo does.
void TForm1::PlaceBridge()
{
    klods->move(BridgeLeft(Length2), klods->y());
}

void TForm1::ShowString2Readouts()
{
    streng2->setText(QString::fromStdString(LengthText(Length2, m_decimalSeparator)));
    frek2->setText(QString::fromStdString(FrequencyText(BaseFrequency, Length2, m_decimalSeparator)));
}

void TForm1::moveBridgeTo(double length)
{
    // Length2 comes first: both calls below read it.
    Length2 = length;
    PlaceBridge();
    ShowString2Readouts();
}

void TForm1::BitBtn3Click()
{
    // The bound is tested before the move: the click that reaches 30 leaves the right pair usable.
    if (Length2 == ShortestLength) {
        BitBtn1->setEnabled(false);
        BitBtn3->setEnabled(false);
    }
    if (Length2 > ShortestLength) {
        moveBridgeTo(LengthAfterStepRight(Length2));
        BitBtn2->setEnabled(true);
        BitBtn4->setEnabled(true);
    }
    opdatersojlerClick();
}

void TForm1::BitBtn4Click()
{
    // Here the step comes before the bound test, so the click that reaches LongestLength disables
    // the left pair at once.
    if (Length2 < LongestLength) {
        moveBridgeTo(LengthAfterStepLeft(Length2));
    }
    if (Length2 == LongestLength) {
        BitBtn2->setEnabled(false);
        BitBtn4->setEnabled(false);
    }
    opdatersojlerClick();
}

// Holding BitBtn1 moves the bridge through Timer3, from press to release, so the click itself has
// nothing left to do.
void TForm1::BitBtn1Click() {}

void TForm1::BitBtn1MouseDown()
{
    Timer3->start();
}

void TForm1::BitBtn1MouseUp()
{
    Timer3->stop();
}

void TForm1::BitBtn2MouseDown()
{
    Timer4->start();
}

void TForm1::BitBtn2MouseUp()
{
    Timer4->stop();
}

void TForm1::Timer3Timer()
{
    if (Length2 > ShortestLength) {
        moveBridgeTo(LengthAfterStepRight(Length2));
        BitBtn2->setEnabled(true);
        BitBtn4->setEnabled(true);
        opdatersojlerClick();
    }
    // Tested after the step, so the tick that arrives at ShortestLength also ends the run, without
    // waiting for the button's release.
    if (Length2 == ShortestLength) {
        BitBtn1->setEnabled(false);
        BitBtn3->setEnabled(false);
        Timer3->stop();
    }
}

void TForm1::Timer4Timer()
{
    if (Length2 < LongestLength) {
        moveBridgeTo(LengthAfterStepLeft(Length2));
        opdatersojlerClick();
    }
    if (Length2 == LongestLength) {
        BitBtn2->setEnabled(false);
        BitBtn4->setEnabled(false);
        Timer4->stop();
    }
}

// Puts the block back where Length2 says; neither the length nor the readouts change.
void TForm1::FormClick()
{
    PlaceBridge();
}
