// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tonavik {

// Nearest integer, a half going to the even neighbour, on the extended value as computed.
long long Round(long double x);
// Round, or nothing when x lies outside the 64-bit integer range (or is not finite).
std::optional<long long> TryRound(long double x);
// Toward zero.
long long Trunc(long double x);

// General format: at most 15 significant digits, no trailing zeros, no thousands separator.
std::string NumberToText(long double x, char decimalSeparator);

// Blanks around, an optional sign, digits with at most one decimal separator, an optional
// exponent (E or e, optional sign, digits). Anything else, an overflow included, is not a number.
std::optional<long double> TextToNumber(std::string_view text, char decimalSeparator);

} // namespace tonavik
