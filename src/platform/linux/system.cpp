// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <thread>

#include "platform/linux/alsa_wave_player.h"
#include "platform/linux/font_configuration.h"
#include "platform/linux/sound_worker.h"

namespace tonavik {

namespace {

std::jthread& fontPreparation()
{
    static std::jthread thread;
    return thread;
}

} // namespace

std::shared_ptr<WavePlayer> SystemWavePlayer()
{
    return std::make_shared<AlsaWavePlayer>();
}

void RunSystemHelperIfAsked(int argc, char* argv[])
{
    RunSoundWorkerIfAsked(argc, argv);
}

void PrepareSystemFonts()
{
    fontPreparation() = ReadFontConfigurationAhead();
}

void FinishPreparingSystemFonts()
{
    if (fontPreparation().joinable())
        fontPreparation().join();
}

// fontconfig finds Debian's font packages.
void AddSystemFonts() {}

bool SystemFontsAreCarried()
{
    return false;
}

bool LanguageFollowsLocaleVariables()
{
    return true;
}

bool WindowIsInPage()
{
    return false;
}

} // namespace tonavik
