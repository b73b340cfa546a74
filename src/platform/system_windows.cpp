// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include "platform/carried_fonts.h"
#include "platform/thread_wave_player.h"
#include "platform/winmm_play.h"

std::shared_ptr<tonavik::WavePlayer> tonavik::SystemWavePlayer()
{
    return std::make_shared<ThreadWavePlayer>(PlayThroughWinmm);
}

// winmm needs no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

// Windows' own font list needs no reading ahead.
std::jthread PrepareSystemFonts()
{
    return {};
}

void AddSystemFonts()
{
    AddCarriedFonts();
}

// Windows sets no locale variables: its display languages say it all.
bool LanguageFollowsLocaleVariables()
{
    return false;
}
