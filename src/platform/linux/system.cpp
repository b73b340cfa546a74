// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <QDialog>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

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
    // A standard stream that the program was started without would be taken by the next file it
    // opens (the display's socket, say), and the log on standard error would write into that.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) < 0)
            break;
    // Standard error may be a file at its size limit (ulimit -f): a write beyond it fails instead
    // of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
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

void RunModalBox(std::unique_ptr<QDialog> box)
{
    box->exec();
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

} // namespace tonavik
