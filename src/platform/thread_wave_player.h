// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/bounded_wave_player.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tonavik {

// Plays through a device call that blocks until the sound has been heard (winmm's PlaySoundA), run
// on a thread of its own so that the bounded player can stop waiting for it. The device call
// returns false where there is no device.
class ThreadWavePlayer : public BoundedWavePlayer {
public:
    using Device = std::function<bool(const std::vector<std::uint8_t>& image)>;

    explicit ThreadWavePlayer(Device device);
};

} // namespace tonavik
