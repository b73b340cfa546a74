// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace tonavik {

// Plays a complete RIFF/WAVE image held in memory, reading the format from the image's own
// header, and returns once the sound has been heard. A failure is silent and returns at once.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    virtual void play(const std::vector<std::uint8_t>& image) = 0;
};

} // namespace tonavik
