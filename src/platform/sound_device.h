// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/sound/wave_header.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace tonavik {

// One platform's way to play a parsed sound; the bound, the busy/stuck rule and the log live in
// BoundedWavePlayer. A device is asked to start only once it has said that the sound before was
// heard.
class SoundDevice {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~SoundDevice() = default;
    // Hands the sound over and returns at once; false where there is no device. The image is the
    // whole one that `sound` views, for a device that reads the header itself; a device may drop a
    // sound that it could only begin after the deadline.
    virtual bool start(const std::vector<std::uint8_t>& image, const WaveSound& sound, Clock::time_point deadline) = 0;
    // Waits until the sound last started has been heard, or until the deadline; true once it has
    // (or has been lost for good, so that the device is free again).
    virtual bool waitUntil(Clock::time_point deadline) = 0;
};

} // namespace tonavik
