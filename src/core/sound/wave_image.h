// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tonavik {

using PartialAmps = std::array<double, 8>; // amplitude of partial k at index k - 1

constexpr std::int32_t SampleRate = 22050;
constexpr std::size_t WaveHeaderSize = 46;

// The 8-bit mono image of two tones of eight partials each: 46 header bytes, then
// DurationMs x 22050 / 1000 samples of 127 + Trunc(s x volume / 10).
std::vector<std::uint8_t> WaveImage(std::int32_t durationMs, std::uint8_t volume, double freqA, double freqB,
                                    const PartialAmps& amp);

// The vector instructions WaveImage may use, narrowest first. It takes the widest the processor
// has; WaveImageUsing takes the one asked for (at most the widest), so every path can be
// checked on one machine.
enum class VectorSet { None, Sse2, Avx2, Avx512 };
VectorSet WidestVectorSet();
std::vector<std::uint8_t> WaveImageUsing(VectorSet set, std::int32_t durationMs, std::uint8_t volume, double freqA,
                                         double freqB, const PartialAmps& amp);

// The same image by the plain formula, one sin per term: the reference for WaveImage.
std::vector<std::uint8_t> WaveImagePlain(std::int32_t durationMs, std::uint8_t volume, double freqA, double freqB,
                                         const PartialAmps& amp);

} // namespace tonavik
