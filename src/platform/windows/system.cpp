// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <QDialog>

#include <QByteArray>

#include "platform/carried_fonts.h"
#include "platform/thread_wave_player.h"
#include "platform/windows/winmm_play.h"

namespace tonavik {

std::shared_ptr<WavePlayer> SystemWavePlayer()
{
    return std::make_shared<ThreadWavePlayer>(PlayThroughWinmm);
}

// winmm needs no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

// The carried faces drawn by FreeType, as on Linux, so that every text measures and looks as there:
// the window's fit rules then decide alike. Windows' own font list needs no reading ahead.
void PrepareSystemFonts()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void FinishPreparingSystemFonts() {}

void AddSystemFonts()
{
    AddCarriedFonts();
}

bool SystemFontsAreCarried()
{
    return true;
}

// Windows sets no locale variables: its display languages say it all.
bool LanguageFollowsLocaleVariables()
{
    return false;
}

bool WindowIsInPage()
{
    return false;
}

void RunModalBox(std::unique_ptr<QDialog> box)
{
    box->exec();
}

} // namespace tonavik
