// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/winmm_play.h"

#include <windows.h>

#include <mmsystem.h>

bool tonavik::PlayThroughWinmm(const std::vector<std::uint8_t>& image)
{
    // No default beep where the device refuses the sound: a failure is silent.
    return PlaySoundA(reinterpret_cast<LPCSTR>(image.data()), nullptr, SND_MEMORY | SND_SYNC | SND_NODEFAULT);
}
