// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/bounded_wave_player.h"

namespace tonavik {

// Plays through ALSA's "default" PCM, within the bounded player's rule. The ALSA calls run in a
// sound worker, a process of its own, so a device that stops answering, or a command that ALSA's
// configuration pipes into, cannot freeze or end the program. A worker that is gone before the
// device opened, or that cannot be handed the sound, is replaced once within the same bound. The
// program's main calls RunSoundWorkerIfAsked (sound_worker.h) first.
class AlsaWavePlayer : public BoundedWavePlayer {
public:
    AlsaWavePlayer();
};

} // namespace tonavik
