// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "platform/sound_worker.h"

int main(int argc, char* argv[])
{
    tonavik::RunSoundWorkerIfAsked(argc, argv);
    return RunTonavik(argc, argv);
}
