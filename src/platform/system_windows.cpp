// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <QDialog>

#include "platform/carried_fonts.h"
#include "platform/thread_wave_player.h"
#include "platform/winmm_play.h"

#include <QByteArray>

std::shared_ptr<tonavik::WavePlayer> tonavik::SystemWavePlayer()
{
    return std::make_shared<ThreadWavePlayer>(PlayThroughWinmm);
}

// winmm needs no helper process.
void RunSystemHelperIfAsked(int, char*[]) {}

// The carried faces drawn by FreeType, as on Linux, so that every text measures and looks as there:
// the window's fit rules then decide alike. Windows' own font list needs no reading ahead.
std::jthread PrepareSystemFonts()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    return {};
}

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

void tonavik::RunModalBox(std::unique_ptr<QDialog> box)
{
    box->exec();
}
