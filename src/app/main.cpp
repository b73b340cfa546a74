// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#ifdef Q_OS_LINUX
#include "platform/sound_worker.h"
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_LINUX
    // The ALSA player's worker is this program, started again.
    tonavik::RunSoundWorkerIfAsked(argc, argv);
#endif
    return RunTonavik(argc, argv);
}
