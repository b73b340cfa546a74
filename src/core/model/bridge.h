// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/model/extended.h"

namespace tonavik {

constexpr double ShortestLength = 30;
constexpr double LongestLength = 1000;

// The law of the string: length and frequency in inverse proportion, a LongestLength string sounding at
// base. Gives the frequency of a string of the given length, or the length that sounds at the given
// frequency. Computed as base x 1000 / other, in that order: callers that round scale base first
// (10 x base for tenths, k x base for partial k), and the halves of their readouts depend on it.
inline Extended ByStringLaw(Extended base, Extended other)
{
    return base * LongestLength / other;
}

// Left edge of the red bridge for a lower string of length mm: 0.554 pixel per millimetre.
int BridgeLeft(double length);

// Length after one whole-millimetre step (a length with tenths snaps to whole millimetres), never
// beyond an end.
double LengthAfterStepRight(double length);
double LengthAfterStepLeft(double length);

// Readouts: the length in tenths, and BaseFrequency x 1000 / length in tenths with "Hz".
std::string LengthText(double length, char decimalSeparator);
std::string FrequencyText(double baseFrequency, double length, char decimalSeparator);
// The same frequency without the unit, as the entry field shows it.
std::string FrequencyNumberText(double baseFrequency, double length, char decimalSeparator);
// A frequency as the readouts show it: tenths at most, then "Hz".
std::string HzText(Extended frequency, char decimalSeparator);

// The lower string's tone: BaseFrequency x 1000 / length, rounded to whole hertz.
double LowerToneFrequency(double baseFrequency, double length);

} // namespace tonavik
