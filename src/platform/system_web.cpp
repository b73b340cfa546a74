// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include "platform/carried_fonts.h"
#include "platform/web_wave_player.h"

std::shared_ptr<tonavik::WavePlayer> tonavik::SystemWavePlayer()
{
    return std::make_shared<WebWavePlayer>();
}

// The page starts no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

std::jthread PrepareSystemFonts()
{
    return {};
}

// The browser has none of the faces: the program brings its own.
void AddSystemFonts()
{
    AddCarriedFonts();
}

bool SystemFontsAreCarried()
{
    return true;
}

// The page has the browser's languages, and no locale variables of its own.
bool LanguageFollowsLocaleVariables()
{
    return false;
}

void MarkSystemRunning() {}

WindowFrame SystemWindowFrame()
{
    return NominalWindowFrame;
}

int SystemEarlierCopies()
{
    return 0;
}
