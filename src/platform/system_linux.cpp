// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include "platform/alsa_wave_player.h"
#include "platform/font_configuration.h"
#include "platform/sound_worker.h"

// Answers the platform calls for Linux: sound goes through ALSA, the helper request is passed on
// to the sound worker, and font configuration is read ahead on a thread. The other answers are
// fixed values or empty bodies.
std::shared_ptr<tonavik::WavePlayer> tonavik::SystemWavePlayer()
{
    return std::make_shared<AlsaWavePlayer>();
}

void RunSystemHelperIfAsked(int argc, char* argv[])
{
    tonavik::RunSoundWorkerIfAsked(argc, argv);
}

std::jthread PrepareSystemFonts()
{
    return ReadFontConfigurationAhead();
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

void MarkSystemRunning() {}

WindowFrame SystemWindowFrame()
{
    return NominalWindowFrame;
}

int SystemEarlierCopies()
{
    return 0;
}
