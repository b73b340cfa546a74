// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace tonavik {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// One pen stroke on the window surface: a polyline in one colour and width.
struct Stroke {
    std::uint32_t rgb = 0; // 0xRRGGBB
    int width = 1;
    std::vector<Point> points;
};

constexpr std::uint32_t Grey = 0x808080;
constexpr std::uint32_t Black = 0x000000;

} // namespace tonavik
