// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace tonavik {

// Room for opening the device and for the last buffer to be heard: a sound holds the window for its
// length and this at most, on every platform.
inline constexpr std::chrono::milliseconds SoundMargin{2000};

// Plays a complete RIFF/WAVE image held in memory, reading the format from the image's own
// header, and returns once the sound has been heard. A failure is silent and returns at once.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    virtual void play(const std::vector<std::uint8_t>& image) = 0;
};

} // namespace tonavik
