// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/value_entry.h"

#include <cmath>

#include "core/model/bridge.h"
#include "core/model/numbers.h"

namespace tonavik {

namespace {
// Turns typed text into a string length on a grid of tenths. The entry functions parse the text
// and scale the result to tenths, and this check rounds first and compares with the limits
// afterwards. Both limits are themselves accepted, and a refused entry keeps length 0.
Entry checked(std::optional<long long> tenths, Extended typed)
{
    if (!tenths)
        return {Entry::NotANumber, 0, typed};
    const Extended length = Extended(*tenths) / 10;
    if (length < ShortestLength || length > LongestLength)
        return {Entry::OutOfRange, 0, typed};
    return {Entry::Accepted, static_cast<double>(length), typed};
}
} // namespace

Entry LengthEntry(std::string_view text, char decimalSeparator)
{
    const auto x = TextToNumber(text, decimalSeparator);
    if (!x)
        return {};
    // Ties go to the even tenth: 100.25 becomes 1002.5, then 1002, hence length 100.2, while typed
    // stays 100.25.
    return checked(TryRound(10 * *x), *x);
}

Entry FrequencyEntry(std::string_view text, double baseFrequency, char decimalSeparator)
{
    const auto f = TextToNumber(text, decimalSeparator);
    // Zero ends like unreadable text, before it can reach ByStringLaw.
    if (!f || *f == 0)
        return {};
    return checked(TryRound(ByStringLaw(baseFrequency, *f) * 10), *f);
}

std::pair<std::string, std::string> FrequencyPromptBounds(double baseFrequency, char decimalSeparator)
{
    return {NumberToText(baseFrequency, decimalSeparator),
            NumberToText(Extended(Round(Extended(baseFrequency) * 100 / 3)), decimalSeparator)};
}

double BaseFrequencyOfPosition(int position)
{
    return static_cast<double>(Extended(position) / 10);
}

} // namespace tonavik
