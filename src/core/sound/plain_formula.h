// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/sound/wave_image.h"

namespace tonavik {

// Sample n of the sound as the formula writes it, one sin per term: the reference every faster
// path must equal byte for byte.
std::uint8_t PlainSample(std::int32_t n, std::uint8_t volume, double freqA, double freqB, const PartialAmps& amp);
// Samples first .. first + count - 1 into out.
void PlainSamples(std::uint8_t* out, std::int32_t count, std::uint8_t volume, double freqA, double freqB,
                  const PartialAmps& amp, std::int32_t first = 0);

} // namespace tonavik
