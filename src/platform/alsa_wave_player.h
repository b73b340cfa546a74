// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/wave_player.h"

namespace tonavik {

// Plays through ALSA's "default" PCM. The caller waits until the sound has been heard, but never
// longer than the sound's length plus a short margin: a sound server that stops answering is left
// behind rather than freezing the program.
class AlsaWavePlayer : public WavePlayer {
public:
    AlsaWavePlayer();
    void play(const std::vector<std::uint8_t>& image) override;
};

} // namespace tonavik
