// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wave_player.h"

#include <memory>

namespace tonavik {

// Plays through ALSA's "default" PCM. The caller waits until the sound has been heard, but never
// longer than the sound's length plus a short margin: a sound server that stops answering is left
// behind rather than freezing the program. Until it answers again, further sounds return at once
// and silently, as with no device.
class AlsaWavePlayer : public WavePlayer {
public:
    AlsaWavePlayer();
    ~AlsaWavePlayer() override;
    AlsaWavePlayer(const AlsaWavePlayer&) = delete;
    AlsaWavePlayer& operator=(const AlsaWavePlayer&) = delete;

    void play(const std::vector<std::uint8_t>& image) override;

private:
    class Playback;
    std::shared_ptr<Playback> m_stuck; // the one playback left behind, until its device answers
};

} // namespace tonavik
