// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tonavik {

// Both frequencies at most 0.6 x SampleRate (13230 Hz).
bool TonesPlayable(double freqA, double freqB);
// "Sample rate of 22050 is too Low to play a tone of <A>Hz or <B>Hz", frequencies rounded.
std::string ToneRefusalMessage(double freqA, double freqB);

} // namespace tonavik
