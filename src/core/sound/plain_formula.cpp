// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/plain_formula.h"

#include <cmath>
#include <numbers>

namespace tonavik {

namespace {

double argument(int k, std::int32_t n, double freq)
{
    return static_cast<double>(2 * k * n) * std::numbers::pi * freq / static_cast<double>(SampleRate);
}

double plainSum(std::int32_t n, double freqA, double freqB, const PartialAmps& amp)
{
    double s = 0.0;
    for (int k = 1; k <= 8; ++k)
        s += amp[k - 1] * std::sin(argument(k, n, freqA));
    for (int k = 1; k <= 8; ++k)
        s += amp[k - 1] * std::sin(argument(k, n, freqB));
    return s;
}

double loudness(double s, std::uint8_t volume)
{
    return s * static_cast<double>(volume) / 10.0;
}

// The low byte of 127 + Trunc(v), as wrapping integer arithmetic would give it. Beyond 2^63 every
// double is a multiple of 256; NaN and infinities have no integer part and count as 0.
std::uint8_t sampleByte(double v)
{
    constexpr double limit = 9223372036854775808.0;
    if (!(std::fabs(v) < limit))
        return 127;
    const auto whole = static_cast<std::int64_t>(v);
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(127) + static_cast<std::uint64_t>(whole));
}

} // namespace

std::uint8_t PlainSample(std::int32_t n, std::uint8_t volume, double freqA, double freqB, const PartialAmps& amp)
{
    return sampleByte(loudness(plainSum(n, freqA, freqB, amp), volume));
}

void PlainSamples(std::uint8_t* out, std::int32_t count, std::uint8_t volume, double freqA, double freqB,
                  const PartialAmps& amp, std::int32_t first)
{
    for (std::int32_t i = 0; i < count; ++i)
        out[i] = PlainSample(first + i, volume, freqA, freqB, amp);
}

} // namespace tonavik
