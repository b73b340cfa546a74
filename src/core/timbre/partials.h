// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/sound/wave_image.h"

namespace tonavik {

// Scroll-bar positions of the eight partials: 0 at the top is full amplitude, 100 silence.
using PartialPositions = std::array<int, 8>;

double AmplitudeOfPosition(int position);
std::string PercentText(int position);
PartialPositions PositionsOf(const PartialAmps& amplitudes);

// The timbre at start-up and under "Default".
constexpr PartialAmps DefaultTimbre{1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0};

constexpr PartialPositions SinePreset{0, 100, 100, 100, 100, 100, 100, 100};
constexpr PartialPositions ClarinetPreset{0, 100, 55, 100, 44, 100, 52, 100};
constexpr PartialPositions FlutePreset{0, 0, 89, 82, 85, 100, 100, 100};

} // namespace tonavik
