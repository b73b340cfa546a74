// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/tone_range.h"

#include <cstdio>

#include "core/model/numbers.h"
#include "core/sound/wave_image.h"

namespace tonavik {

namespace {

constexpr double HighestFrequency = SampleRate * 3 / 5;

std::string wholeHertz(double freq)
{
    if (const auto whole = TryRound(freq))
        return std::to_string(*whole);
    char text[400]; // room for the digits of the largest double
    std::snprintf(text, sizeof text, "%.0f", freq);
    return text;
}

} // namespace

bool TonesPlayable(double freqA, double freqB)
{
    // Written as "not above" so that a frequency that is not a number is refused too.
    return freqA <= HighestFrequency && freqB <= HighestFrequency;
}

std::string ToneRefusalMessage(double freqA, double freqB)
{
    return "Sample rate of " + std::to_string(SampleRate) + " is too Low to play a tone of " + wholeHertz(freqA) +
           "Hz or " + wholeHertz(freqB) + "Hz";
}

} // namespace tonavik
