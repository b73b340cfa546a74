// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/bounded_wave_player.h"

namespace tonavik {

// Plays through WebAudio (WebSoundDevice) and suspends the program (Asyncify) until the sound has
// been heard; the page goes on painting, and the pupil's input waits for the sound's end. Sound
// starts only once the page has had the pupil's first click, which the page reports by making the
// audio context.
class WebWavePlayer : public WavePlayer {
public:
    WebWavePlayer();
    void play(const std::vector<std::uint8_t>& image) override;

private:
    BoundedWavePlayer m_player;
};

} // namespace tonavik
