// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/extended.h"

namespace tonavik {

// Nearest integer, a half going to the even neighbour, on the extended value as computed.
long long Round(Extended x);
// Round, or nothing when x lies outside the 64-bit integer range (or is not finite).
std::optional<long long> TryRound(Extended x);
// Toward zero.
long long Trunc(Extended x);

// General format: at most 15 significant digits, no trailing zeros, no thousands separator.
std::string NumberToText(Extended x, char decimalSeparator);

// Blanks around, an optional sign, digits with at most one decimal separator, an optional
// exponent (E or e, optional sign, digits). Anything else, an overflow included, is not a number.
std::optional<Extended> TextToNumber(std::string_view text, char decimalSeparator);

// The exact conversions behind both: a decimal significand of digits times 10^exponent rounded once
// to nearest-even, and a value's first digits, rounded once (a half to even) from its exact expansion.
SoftExtended SoftFromDecimal(bool negative, std::string_view digits, long long exponent);
struct DecimalDigits {
    std::string digits; // exactly as many as asked for
    int exponent = 0;   // of the first digit: the value is d.ddd x 10^exponent
};
DecimalDigits SoftToDecimal(SoftExtended x, int significantDigits);

} // namespace tonavik
