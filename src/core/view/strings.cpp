// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/strings.h"

#include <array>
#include <cstdint>

#include "core/model/bridge.h"
#include "core/model/numbers.h"

namespace tonavik {

namespace {
// sin(pi t) at t = i / 100 as the x86-64 build's sinl gives it (pi and t in extended precision), in
// x87 bits: sign and exponent, significand. sinl misses the correctly rounded sine by one unit in the
// last place at i = 97 and 98, so even an exact sine would move a curve's point here or there; every
// build takes these.
constexpr struct {
    // Bit 15 holds the sign and the low 15 bits the exponent, biased by 16383, so 0x3fff means a
    // factor of 2^0.
    std::uint16_t signExponent;
    // The leading 1 is stored, not implied: 0x8000000000000000 with exponent 0x3fff is exactly 1,
    // the entry at i = 50.
    std::uint64_t significand;
} CurveSineBits[101] = {
    {0x0000, 0x0000000000000000}, {0x3ffa, 0x80a8916fbac30233}, {0x3ffb, 0x809850df049bc944},
    {0x3ffb, 0xc0bbdbffe0bf7c3a}, {0x3ffc, 0x80575aed0adefc44}, {0x3ffc, 0xa0305b3d429ba804},
    {0x3ffc, 0xbfe0e3281bd3c885}, {0x3ffc, 0xdf60f11e90fb4c77}, {0x3ffc, 0xfea88fd0e03cae18},
    {0x3ffd, 0x8ed7ec18a0706ca3}, {0x3ffd, 0x9e3779b97f4a7c16}, {0x3ffd, 0xad6f0e82bcb6e1d7},
    {0x3ffd, 0xbc7ad2454548c5c0}, {0x3ffd, 0xcb56f7e3e74e0f0c}, {0x3ffd, 0xd9ffbe492c0cde77},
    {0x3ffd, 0xe871715a26f00624}, {0x3ffd, 0xf6a86ae5fd4a8904}, {0x3ffe, 0x825089c8f5171ebf},
    {0x3ffe, 0x892bf1e0c15a853d}, {0x3ffe, 0x8fe4b23d80075132}, {0x3ffe, 0x96791823aad2ef6e},
    {0x3ffe, 0x9ce77a06ed60588e}, {0x3ffe, 0xa32e37f5a80ddd75}, {0x3ffe, 0xa94bbc02059763a0},
    {0x3ffe, 0xaf3e7aa889009c3a}, {0x3ffe, 0xb504f333f9de6485}, {0x3ffe, 0xba9db01e95c0ade3},
    {0x3ffe, 0xc00747706e2edc52}, {0x3ffe, 0xc5405b1adb5f4e62}, {0x3ffe, 0xca479950ec8f8c8a},
    {0x3ffe, 0xcf1bbcdcbfa53e0c}, {0x3ffe, 0xd3bb8d71aa884799}, {0x3ffe, 0xd825dffb2174303b},
    {0x3ffe, 0xdc5996e84651df85}, {0x3ffe, 0xe055a2740e02c83e}, {0x3ffe, 0xe41900e9e963655f},
    {0x3ffe, 0xe7a2bee6e0ac5c77}, {0x3ffe, 0xeaf1f79710bf6814}, {0x3ffe, 0xee05d4ef7ad72411},
    {0x3ffe, 0xf0dd8fe417feb942}, {0x3ffe, 0xf378709a22a7faf3}, {0x3ffe, 0xf5d5ce9689ab907a},
    {0x3ffe, 0xf7f510e880f70321}, {0x3ffe, 0xf9d5ae502527bd6e}, {0x3ffe, 0xfb772d61284ff51d},
    {0x3ffe, 0xfcd924a17f22dcd1}, {0x3ffe, 0xfdfb3aa406c814c5}, {0x3ffe, 0xfedd261f1c9ae132},
    {0x3ffe, 0xff7eadff221ff037}, {0x3ffe, 0xffdfa974e8842ce7}, {0x3fff, 0x8000000000000000},
    {0x3ffe, 0xffdfa974e8842ce7}, {0x3ffe, 0xff7eadff221ff037}, {0x3ffe, 0xfedd261f1c9ae132},
    {0x3ffe, 0xfdfb3aa406c814c4}, {0x3ffe, 0xfcd924a17f22dcd1}, {0x3ffe, 0xfb772d61284ff51d},
    {0x3ffe, 0xf9d5ae502527bd6e}, {0x3ffe, 0xf7f510e880f70321}, {0x3ffe, 0xf5d5ce9689ab907a},
    {0x3ffe, 0xf378709a22a7faf2}, {0x3ffe, 0xf0dd8fe417feb942}, {0x3ffe, 0xee05d4ef7ad72410},
    {0x3ffe, 0xeaf1f79710bf6814}, {0x3ffe, 0xe7a2bee6e0ac5c76}, {0x3ffe, 0xe41900e9e9636560},
    {0x3ffe, 0xe055a2740e02c83e}, {0x3ffe, 0xdc5996e84651df84}, {0x3ffe, 0xd825dffb2174303b},
    {0x3ffe, 0xd3bb8d71aa884797}, {0x3ffe, 0xcf1bbcdcbfa53e0c}, {0x3ffe, 0xca479950ec8f8c8b},
    {0x3ffe, 0xc5405b1adb5f4e5f}, {0x3ffe, 0xc00747706e2edc51}, {0x3ffe, 0xba9db01e95c0ade3},
    {0x3ffe, 0xb504f333f9de6483}, {0x3ffe, 0xaf3e7aa889009c3b}, {0x3ffe, 0xa94bbc02059763a0},
    {0x3ffe, 0xa32e37f5a80ddd75}, {0x3ffe, 0x9ce77a06ed60588e}, {0x3ffe, 0x96791823aad2ef6d},
    {0x3ffe, 0x8fe4b23d80075132}, {0x3ffe, 0x892bf1e0c15a853a}, {0x3ffe, 0x825089c8f5171ebf},
    {0x3ffd, 0xf6a86ae5fd4a8905}, {0x3ffd, 0xe871715a26f0061d}, {0x3ffd, 0xd9ffbe492c0cde76},
    {0x3ffd, 0xcb56f7e3e74e0f0a}, {0x3ffd, 0xbc7ad2454548c5bd}, {0x3ffd, 0xad6f0e82bcb6e1da},
    {0x3ffd, 0x9e3779b97f4a7c18}, {0x3ffd, 0x8ed7ec18a0706c9c}, {0x3ffc, 0xfea88fd0e03cae19},
    {0x3ffc, 0xdf60f11e90fb4c74}, {0x3ffc, 0xbfe0e3281bd3c881}, {0x3ffc, 0xa0305b3d429ba7fc},
    {0x3ffc, 0x80575aed0adefc4a}, {0x3ffb, 0xc0bbdbffe0bf7c22}, {0x3ffb, 0x809850df049bc927},
    {0x3ffa, 0x80a8916fbac3022e}, {0xbfbe, 0xece675d1fc8f8cbb},
};

// Unpacked at compile time, so no build calls its own sine at run time. The order of the table is
// the index i.
constexpr auto CurveSines = [] {
    std::array<Extended, 101> sines{};
    for (size_t i = 0; i < sines.size(); ++i) {
        const auto& s = CurveSineBits[i];
        // The last entry shows the split: 0xbfbe gives sign 1 and exponent 0x3fbe, a tiny negative
        // number instead of 0, because pi in extended precision is not exact.
        sines[i] = ExtendedFromBits(s.signExponent >> 15, s.signExponent & 0x7fff, s.significand);
    }
    return sines;
}();
} // namespace

// i must lie in 0..100; it is not checked, and a negative i would turn into a huge index.
Extended CurveSine(int i)
{
    return CurveSines[static_cast<size_t>(i)];
}

// The strings run from 1/22 to 17/22 of the width: W = 660 gives XL = 30 and XR = 510. The quarter
// height is rounded before it is doubled, so H = 403 gives quarter 101, Y1 = 121 and Y2 = 152.
RestStrings RestStringsFor(int W, int H)
{
    const Extended w = W;
    const long long quarter = Round(Extended(H) / 4);
    return {static_cast<int>(Round(w / 22)), static_cast<int>(Round(w / 22 + 16 * w / 22)),
            static_cast<int>(quarter + 20), static_cast<int>(2 * quarter - 50)};
}

Extended CurveAmplitude(int k, Extended S)
{
    // k = 4 gives 0, a straight line; k = 1 and k = 7 give the full deflection with opposite
    // signs. k - 4 is converted before the division, as integers would make k = 3 and k = 5
    // straight too.
    return Extended(k - 4) / 3 * S / 40 * AmplitudeScale;
}

// c is the height of the middle line before the fixed shift of 20. The ends fall at W / 22 and 17
// W / 22, as in RestStringsFor.
std::vector<Point> UpperCurve(int k, int W, Extended S, Extended c)
{
    std::vector<Point> points;
    points.reserve(101);
    const Extended a = CurveAmplitude(k, S);
    // Both ends count, which makes 101 points, one for each entry of the sine table.
    for (int i = 0; i <= 100; ++i) {
        const Extended t = Extended(i) / 100;
        const Extended x = t * W * 16 / 22 + Extended(W) / 22;
        const Extended y = CurveSine(i) * a + c;
        points.push_back({static_cast<int>(Round(x)), static_cast<int>(Round(y) + 20)});
    }
    return points;
}

// The longest string begins 4 pixels right of stringLeftX, and a shorter one further right. With
// ends 35 and 590, three quarters of LongestLength gives 0.25 * 555 + 35 + 4 = 177.75, so 178.
int LowerBridgeX(double length2, int stringLeftX, int stringRightX)
{
    return static_cast<int>(
        Round((LongestLength - Extended(length2)) / LongestLength * (stringRightX - stringLeftX) + stringLeftX + 4));
}

std::vector<Point> LowerCurve(int k, int bridgeX, int stringRightX, Extended S, int H, Extended firstMiddle)
{
    std::vector<Point> points;
    points.reserve(101);
    const Extended a = CurveAmplitude(k, S);
    // Starting from Extended keeps the half: H = 403 gives 201.5, where integers would give 201.
    // RestStringsFor doubles a rounded quarter instead, so the two can differ by a pixel.
    const Extended middle = Extended(2) * H / 4;
    for (int i = 0; i <= 100; ++i) {
        // The product is an integer; only the division by 100 makes a fraction.
        const long long span = static_cast<long long>(stringRightX - bridgeX) * i;
        // From bridgeX = 39 to 590, i = 1 gives 39 + 551 / 100 = 44.51, so 45; i = 100 lands
        // exactly on stringRightX.
        const int x = i == 0 ? bridgeX : static_cast<int>(Round(bridgeX + Extended(span) / 100));
        // The sine is 0 at i = 0, so the first point's height comes from firstMiddle alone and is
        // the same for every k.
        const Extended y = CurveSine(i) * a + (i == 0 ? firstMiddle : middle);
        points.push_back({x, static_cast<int>(Round(y) - 50)});
    }
    return points;
}

} // namespace tonavik
