// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wave_player.h"

#include <memory>

namespace tonavik {

// Plays through ALSA's "default" PCM. The caller waits until the sound has been heard, but never
// longer than the sound's length plus a short margin; a device that answers late within that bound
// plays the sound late. The ALSA calls run in a sound worker, a process of its own, so a device that
// stops answering, or a command that ALSA's configuration pipes into, cannot freeze or end the
// program. A worker that is gone before the device opened, or that cannot be handed the sound, is
// replaced once within the same bound. While a playback is stuck, further sounds return at once,
// silently. The program's main calls RunSoundWorkerIfAsked (sound_worker.h) first.
class AlsaWavePlayer : public WavePlayer {
public:
    AlsaWavePlayer();
    ~AlsaWavePlayer() override;
    AlsaWavePlayer(const AlsaWavePlayer&) = delete;
    AlsaWavePlayer& operator=(const AlsaWavePlayer&) = delete;

    void play(const std::vector<std::uint8_t>& image) override;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace tonavik
