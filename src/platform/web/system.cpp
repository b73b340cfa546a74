// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include "platform/carried_fonts.h"
#include "platform/web/web_wave_player.h"

namespace tonavik {

std::shared_ptr<WavePlayer> SystemWavePlayer()
{
    return std::make_shared<WebWavePlayer>();
}

// The page starts no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

// Nothing to read ahead, and no second thread to read it on.
void PrepareSystemFonts() {}

void FinishPreparingSystemFonts() {}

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

// The page gives the window its place and the scale at which it fits the browser's window.
bool WindowIsInPage()
{
    return true;
}

} // namespace tonavik
