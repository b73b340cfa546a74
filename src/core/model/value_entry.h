// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/model/extended.h"

namespace tonavik {

// What a typed value comes to: a new length, a refusal with a message, or silently nothing.
struct Entry {
    enum Outcome { Accepted, OutOfRange, NotANumber };
    Outcome outcome = NotANumber;
    double length = 0;  // tenths of a millimetre, when accepted
    Extended typed = 0; // the number as typed
};

Entry LengthEntry(std::string_view text, char decimalSeparator);
Entry FrequencyEntry(std::string_view text, double baseFrequency, char decimalSeparator);

// The two numbers of the frequency prompt, as texts: 220 and 7333 in "Indtast en frekvens mellem
// 220 og 7333.". The window words the prompt in the pupil's language.
std::pair<std::string, std::string> FrequencyPromptBounds(double baseFrequency, char decimalSeparator);

// The base frequency a scroll-bar position stands for.
double BaseFrequencyOfPosition(int position);

} // namespace tonavik
