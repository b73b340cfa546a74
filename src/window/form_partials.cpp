// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/timbre/partials.h"
#include "window/TForm1.h"

using namespace tonavik;

// Opens and closes the panel of the partials' scroll bars and turns their positions into
// amplitudes. Presets only move the bars, and the amplitudes follow through SBparChange, so sound
// and spectrum draw on the same PartialAmp.
void TForm1::PartialtonerClick()
{
    const FocusHandOver focus(Partialtoner, SBpar[0]);
    partialtonerPanel->show();
    Partialtoner->setEnabled(false);
    PartialtonerGem->show();
    Opg1->hide();
    Opg2->hide();
}

void TForm1::PartialtonerGemClick()
{
    const FocusHandOver focus(PartialtonerGem, Partialtoner);
    partialtonerPanel->hide();
    Partialtoner->setEnabled(true);
    PartialtonerGem->hide();
    Opg1->show();
    Opg2->show();
}

// Partials count from 1 and the arrays from 0, so k = 1 uses element 0. The amplitude is stored
// before the update, which reads it for the bar heights.
void TForm1::SBparChange(int k)
{
    const int p = SBpar[k - 1]->value();
    PartialAmp[k - 1] = AmplitudeOfPosition(p);
    PLpar[k - 1]->setText(QString::fromStdString(PercentText(p)));
    opdatersojlerClick();
}

void TForm1::setPartialPositions(const PartialPositions& positions)
{
    // The scroll bars are the master copy: a bar that really moves reports its change itself.
    for (int k = 0; k < 8; ++k)
        SBpar[k]->setValue(positions[k]);
}

void TForm1::applyPreset(const Preset& preset)
{
    // A preset without positions of its own gets the default amplitudes' positions, as
    // Button33Click does.
    setPartialPositions(preset.positions ? *preset.positions : PositionsOf(DefaultPartialAmp));
}

void TForm1::BTDefaultClick()
{
    applyPreset(PresetNamed("BTDefault"));
}

void TForm1::KlarinetClick()
{
    applyPreset(PresetNamed("Klarinet"));
}

void TForm1::BTfluteClick()
{
    applyPreset(PresetNamed("BTflute"));
}

void TForm1::BTsinusClick()
{
    applyPreset(PresetNamed("BTsinus"));
}

void TForm1::Button33Click()
{
    setPartialPositions(PositionsOf(DefaultPartialAmp));
}
