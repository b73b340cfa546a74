// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/model/extended.h"
#include "core/view/strokes.h"

namespace tonavik {

// Where the strings are drawn, and what ClearStringArea and Panel1 cover.
constexpr Rect StringArea{16, 64, 609, 281};

// Ends and heights of both strings at rest, for a window of outer size W x H.
struct RestStrings {
    int XL; // left end of both strings
    int XR; // right end
    int Y1; // upper string
    int Y2; // lower string
};
RestStrings RestStringsFor(int W, int H);

// Deflection at the middle of fan curve k (1..7); negative bends upward.
Extended CurveAmplitude(int k, Extended S);

// sin(pi t) at the curves' points t = i / 100, i = 0..100.
Extended CurveSine(int i);

// Upper-string curve k across the window: 101 points, y = rnd(sin(pi t) A + c) + 20.
std::vector<Point> UpperCurve(int k, int W, Extended S, Extended c);

constexpr int StringLeftXValue = 35;
constexpr int StringRightXValue = 590;

// Where the lower string's vibrating part begins, from its length in mm.
int LowerBridgeX(double length2, int stringLeftX, int stringRightX);

// Lower-string curve k from bridgeX to stringRightX. The middle line is 2 H / 4; the first point
// may use its own middle line (the fixed 275.5 of the picture of both strings).
std::vector<Point> LowerCurve(int k, int bridgeX, int stringRightX, Extended S, int H, Extended firstMiddle);

} // namespace tonavik
