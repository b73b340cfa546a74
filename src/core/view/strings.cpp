// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/strings.h"

#include <cmath>
#include <numbers>

#include "core/model/bridge.h"
#include "core/model/numbers.h"

namespace tonavik {

namespace {
// Computes where the two strings lie, at rest and bent into sine arches, as whole pixel points.
// Both curve functions take their height from CurveAmplitude and step t from 0 to 1, so the arch
// is flat at its ends and highest in the middle.
constexpr long double Pi = std::numbers::pi_v<long double>;
}

RestStrings RestStringsFor(int W, int H)
{
    const long double w = W;
    const long long quarter = Round(H / 4.0L);
    return {static_cast<int>(Round(w / 22)), static_cast<int>(Round(w / 22 + 16 * w / 22)),
            static_cast<int>(quarter + 20), static_cast<int>(2 * quarter - 50)};
}

long double CurveAmplitude(int k, long double S)
{
    // Curve 4 is the straight string, and 1 and 7 are the extremes: S = 40 gives -0.888 and 0.888.
    return (k - 4) / 3.0L * S / 40 * 0.888L;
}

std::vector<Point> UpperCurve(int k, int W, long double S, long double c)
{
    std::vector<Point> points;
    points.reserve(101);
    const long double a = CurveAmplitude(k, S);
    for (int i = 0; i <= 100; ++i) {
        const long double t = i / 100.0L;
        // Runs from W / 22 to 17 W / 22, the same ends as RestStringsFor: 30 to 510 for W = 660.
        const long double x = t * W * 16 / 22 + W / 22.0L;
        const long double y = std::sin(Pi * t) * a + c;
        points.push_back({static_cast<int>(Round(x)), static_cast<int>(Round(y) + 20)});
    }
    return points;
}

int LowerBridgeX(double length2, int stringLeftX, int stringRightX)
{
    // A string of LongestLength starts 4 pixels right of stringLeftX; a shorter one starts further
    // right.
    return static_cast<int>(
        Round((LongestLength - static_cast<long double>(length2)) / LongestLength * (stringRightX - stringLeftX) +
              stringLeftX + 4));
}

std::vector<Point> LowerCurve(int k, int bridgeX, int stringRightX, long double S, int H, long double firstMiddle)
{
    std::vector<Point> points;
    points.reserve(101);
    const long double a = CurveAmplitude(k, S);
    // Kept unrounded, unlike the quarter in RestStringsFor: H = 551 gives 275.5 here, but 2 x 138
    // = 276 there.
    const long double middle = 2.0L * H / 4;
    for (int i = 0; i <= 100; ++i) {
        const long double t = i / 100.0L;
        // The product is an integer; only the division by 100 makes a fraction.
        const long long span = static_cast<long long>(stringRightX - bridgeX) * i;
        const int x = i == 0 ? bridgeX : static_cast<int>(Round(bridgeX + span / 100.0L));
        const long double y = std::sin(Pi * t) * a + (i == 0 ? firstMiddle : middle);
        points.push_back({x, static_cast<int>(Round(y) - 50)});
    }
    return points;
}

} // namespace tonavik
