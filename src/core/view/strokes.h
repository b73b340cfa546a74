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

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(const Point& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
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
