// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/bridge.h"

#include "core/model/numbers.h"

#include <algorithm>

namespace tonavik {

int BridgeLeft(double length)
{
    // Extended precision decides the halves: 250 mm gives 452.5 and so 452; in double it is 453.
    return static_cast<int>(Round((LongestLength - Extended(length)) * BridgeScale + 37));
}

// A length with tenths near an end would snap past it: 30.4 to 29, 999.6 to 1001.
double LengthAfterStepRight(double length)
{
    return std::max(ShortestLength, static_cast<double>(Round(Extended(length) - 1)));
}

double LengthAfterStepLeft(double length)
{
    return std::min(LongestLength, static_cast<double>(Round(Extended(length) + 1)));
}

std::string LengthText(double length, char decimalSeparator)
{
    return NumberToText(Extended(Round(10 * Extended(length))) / 10, decimalSeparator);
}

std::string HzText(Extended frequency, char decimalSeparator)
{
    return NumberToText(Extended(Round(10 * frequency)) / 10, decimalSeparator) + "Hz";
}

std::string FrequencyNumberText(double baseFrequency, double length, char decimalSeparator)
{
    return NumberToText(Extended(Round(ByStringLaw(10 * Extended(baseFrequency), length))) / 10, decimalSeparator);
}

std::string FrequencyText(double baseFrequency, double length, char decimalSeparator)
{
    return FrequencyNumberText(baseFrequency, length, decimalSeparator) + "Hz";
}

double LowerToneFrequency(double baseFrequency, double length)
{
    return static_cast<double>(Round(ByStringLaw(baseFrequency, length)));
}

} // namespace tonavik
