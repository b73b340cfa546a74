// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/sound/wave_image.h"

namespace tonavik {

// Writes sampleCount samples with the vector instructions of `set`, each byte equal to
// PlainSample's. The caller makes sure the processor has them.
void VectorSamples(VectorSet set, std::uint8_t* out, std::int32_t sampleCount, std::uint8_t volume, double freqA,
                   double freqB, const PartialAmps& amp);

} // namespace tonavik
