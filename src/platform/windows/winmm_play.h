// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace tonavik {

// Plays a WAVE image held in memory through winmm and returns when it has been heard; false at
// once where there is no device.
bool PlayThroughWinmm(const std::vector<std::uint8_t>& image);

} // namespace tonavik
