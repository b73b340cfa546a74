// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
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

// A fixed timbre, one button of the editor. Caption and description are Danish (UTF-8), the
// sources of their translations in the window's context "TForm1".
struct Preset {
    const char* name; // the button's
    const char* caption;
    const char* description; // for assistive technology
    // Without positions, those of the window's default timbre.
    std::optional<PartialPositions> positions;
};

// The editor's buttons from top to bottom, which is also their Tab order.
std::span<const Preset> Presets();

// The preset column beside the sliders runs from 48 to 120 with 17-pixel buttons, evenly spaced:
// five fit with a pixel between them, a sixth would overlap.
inline constexpr std::size_t MaxPresets = 5;
int PresetButtonTop(std::size_t index, std::size_t count);
const Preset& PresetNamed(const std::string& name);

} // namespace tonavik
