// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/numbers.h"

#include <cmath>
#include <cstdlib>

#include "core/model/big_unsigned.h"

namespace tonavik {

namespace {

using u128 = unsigned __int128;

// The magnitude rounded to an integer (to even at halves, or toward zero), or nothing beyond 2^64.
std::optional<u128> integerMagnitude(SoftExtended x, bool toEven)
{
    // NaN and the infinities have no integer.
    if (!x.isFinite())
        return std::nullopt;
    const std::uint64_t m = x.significand();
    const int e = x.exponent();
    if (m == 0)
        return 0;
    // With e below 64 the shifted value stays under 2^127, so it fits u128 but may well exceed
    // 2^64; toInteger does the real range check.
    if (e >= 0)
        return e >= 64 ? std::nullopt : std::optional<u128>(u128{m} << e);
    const int shift = -e;
    if (shift > 64)
        return 0; // below a half
    // A 64-bit value cannot be shifted by 64. The number is then below 1, so nothing is kept and
    // all of m is the rest.
    const u128 kept = shift == 64 ? 0 : m >> shift;
    const u128 rest = u128{m} - (kept << shift);
    const u128 half = u128{1} << (shift - 1);
    // 2.5 keeps 2 with the rest exactly half, and 2 is even, so it stays 2; 3.5 keeps 3, which is
    // odd, and becomes 4.
    return toEven && (rest > half || (rest == half && (kept & 1))) ? kept + 1 : kept;
}

std::optional<long long> toInteger(SoftExtended x, bool toEven)
{
    const auto magnitude = integerMagnitude(x, toEven);
    const u128 limit = u128{1} << 63;
    // The range is lopsided: -2^63 fits a long long, +2^63 does not.
    if (!magnitude || *magnitude > limit || (*magnitude == limit && !x.negative()))
        return std::nullopt;
    // Negated as unsigned, because a magnitude of 2^63 has no positive long long to negate.
    if (x.negative())
        return static_cast<long long>(0 - static_cast<std::uint64_t>(*magnitude));
    return static_cast<long long>(*magnitude);
}

// What the x87 conversion gives for a number out of range: the "integer indefinite".
constexpr long long Indefinite = static_cast<long long>(std::uint64_t{1} << 63);

// Splits off nine digits at a time, lowest first, and writes each group in full so that its inner
// zeros survive: 1000000007 gives the groups 7 and 1. The surplus zeros of the top group are then
// dropped and the string reversed. Zero gives an empty string.
std::string decimalString(BigUnsigned n)
{
    std::string reversed;
    while (!n.isZero()) {
        std::uint32_t chunk = n.divideSmall(1000000000);
        for (int i = 0; i < 9; ++i) {
            reversed += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (reversed.size() > 1 && reversed.back() == '0')
        reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}

void dropTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

} // namespace

long long Round(Extended x)
{
    if constexpr (NativeExtended)
        // nearbyintl honours the current rounding mode, which is to-nearest-even by default.
        return static_cast<long long>(std::nearbyintl(static_cast<long double>(x)));
    else
        return toInteger(x, true).value_or(Indefinite);
}

std::optional<long long> TryRound(Extended x)
{
    if constexpr (NativeExtended) {
        const long double r = std::nearbyintl(static_cast<long double>(x));
        // 2^63 is exact in long double; anything at or beyond it does not fit.
        constexpr long double limit = 9223372036854775808.0L;
        // Tested after rounding, since 2^63 - 0.5 is a tie that goes up to 2^63 and no longer
        // fits. -2^63 itself passes.
        if (!std::isfinite(r) || r >= limit || r < -limit)
            return std::nullopt;
        return static_cast<long long>(r);
    } else {
        return toInteger(x, true);
    }
}

long long Trunc(Extended x)
{
    // Cuts toward zero on both sides: -2.7 gives -2.
    if constexpr (NativeExtended)
        return static_cast<long long>(std::truncl(static_cast<long double>(x)));
    else
        return toInteger(x, false).value_or(Indefinite);
}

// The value is digits, read as one whole number, times 10^exponent. Numerator and denominator stay
// exact integers, so the number is rounded once, in Pack. The digits must be '0' to '9' without
// sign or separator.
SoftExtended SoftFromDecimal(bool negative, std::string_view digits, long long exponent)
{
    // Leading zeros would spoil the magnitude estimate below; trailing ones move into the
    // exponent, so "0050" with 0 becomes "5" with 1.
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.empty())
        return SoftExtended::FromBits(negative, 0, 0);
    // The largest x87 number is about 1.19E+4932 and half the smallest denormal about 1.8E-4951.
    const long long magnitude = static_cast<long long>(digits.size()) + exponent;
    // The number is below 10^magnitude and at least a tenth of that, so these tests settle the
    // hopeless cases before any huge power is built.
    if (magnitude > 4934)
        return SoftExtended::Infinity(negative);
    if (magnitude < -4952)
        return SoftExtended::FromBits(negative, 0, 0);

    BigUnsigned numerator;
    for (char c : digits) {
        numerator.multiplySmall(10);
        numerator.addSmall(static_cast<std::uint32_t>(c - '0'));
    }
    BigUnsigned denominator(1);
    if (exponent >= 0)
        numerator.multiplyPower(10, static_cast<int>(exponent));
    else
        denominator.multiplyPower(10, static_cast<int>(-exponent));
    // Scale so that the quotient has 67 or 68 bits: 64 kept, the rest and the remainder round.
    const int scale = 67 - (numerator.bitLength() - denominator.bitLength());
    if (scale >= 0)
        numerator = numerator.shiftedLeft(scale);
    else
        denominator = denominator.shiftedLeft(-scale);
    const u128 quotient = BigUnsigned::divide(numerator, denominator, 67);
    // divide left the remainder in numerator; if it is not zero it becomes the sticky flag, which
    // Pack accepts because the quotient has more than 65 bits.
    return SoftExtended::Pack(negative, -scale, quotient, !numerator.isZero());
}

// x must be finite and not zero; NumberToText deals with the other cases first. The result is the
// first digit, a point, the other digits, times 10^exponent.
DecimalDigits SoftToDecimal(SoftExtended x, int significantDigits)
{
    // x = m 2^e exactly; for e < 0 that is m 5^-e 10^e, an integer and a decimal point.
    BigUnsigned n(x.significand());
    int pointShift = 0;
    if (x.exponent() >= 0) {
        n = n.shiftedLeft(x.exponent());
    } else {
        // 3 x 2^-2 becomes 3 x 25 = 75 with pointShift -2, so the exponent is 2 - 1 - 2 = -1,
        // meaning 7.5 x 10^-1.
        n.multiplyPower(5, -x.exponent());
        pointShift = x.exponent();
    }
    std::string all = decimalString(n);
    DecimalDigits result;
    result.exponent = static_cast<int>(all.size()) - 1 + pointShift;
    const auto wanted = static_cast<size_t>(significantDigits);
    if (all.size() <= wanted) {
        all.resize(wanted, '0');
        result.digits = all;
        return result;
    }
    std::string head = all.substr(0, wanted);
    const char next = all[wanted];
    const bool beyond = all.find_first_not_of('0', wanted + 1) != std::string::npos;
    // Decided on the exact decimal digits: a 5 with nothing after it is a true tie and goes to the
    // even digit.
    const bool up = next > '5' || (next == '5' && (beyond || (head.back() - '0') % 2 == 1));
    if (up) {
        size_t i = head.size();
        while (i > 0 && head[i - 1] == '9')
            head[--i] = '0';
        // All nines: 9996 to three digits turns 999 into 000, then into 100 with the exponent one
        // higher.
        if (i == 0) {
            head.insert(head.begin(), '1');
            head.pop_back();
            ++result.exponent;
        } else {
            ++head[i - 1];
        }
    }
    result.digits = head;
    return result;
}

std::string NumberToText(Extended value, char decimalSeparator)
{
    const SoftExtended x = ToSoft(value);
    // Also catches -0, which is shown without a sign.
    if (x.isZero())
        return "0";
    if (x.isNaN())
        return "NAN";
    if (x.isInfinite())
        return x.negative() ? "-INF" : "INF";
    // 15 significant digits rounded once; their exponent chooses the fixed or the scientific form.
    const DecimalDigits d = SoftToDecimal(x, 15);
    std::string text = x.negative() ? "-" : "";
    std::string digits = d.digits;
    const int exponent = d.exponent;
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            dropTrailingZeros(digits);
            // 0.05 has exponent -2, so one zero goes between the separator and the 5.
            text +=
                "0" + std::string(1, decimalSeparator) + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else {
            // At most 15, so the cut stays within the digits. Zeros are dropped from the fraction
            // alone, as those of 1200 count.
            const auto whole = static_cast<size_t>(exponent + 1);
            std::string fraction = digits.substr(whole);
            dropTrailingZeros(fraction);
            text += digits.substr(0, whole);
            if (!fraction.empty())
                text += decimalSeparator + fraction;
        }
    } else {
        dropTrailingZeros(digits);
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += decimalSeparator + digits.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        text += std::to_string(std::abs(exponent));
    }
    return text;
}

// Takes the whole text or nothing: blanks around it, a sign, digits with at most one separator,
// and an exponent. "5." and ".5" pass if the separator is a point; a lone separator does not.
std::optional<Extended> TextToNumber(std::string_view text, char decimalSeparator)
{
    auto isBlank = [](char c) { return c == ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    size_t i = 0;
    auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    long long exponent = 0;
    while (isDigit(i))
        digits += text[i++];
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        while (isDigit(i)) {
            digits += text[i++];
            // The separator is left out of the digits and counted here instead: "30.4" gives "304"
            // with -1.
            --exponent;
        }
    }
    if (digits.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        // An "e" without digits after it refuses the text instead of counting as 0.
        if (!isDigit(i))
            return std::nullopt;
        long long written = 0;
        // Far beyond any x87 number already; more digits cannot bring it back.
        constexpr long long Saturated = 1'000'000'000;
        while (isDigit(i))
            written = std::min(Saturated, written * 10 + (text[i++] - '0'));
        // Adds to the places already counted: "1.25e3" is 125 with -2 + 3 = 1, so 1250.
        exponent += exponentNegative ? -written : written;
    }
    if (i != text.size())
        return std::nullopt;

    const SoftExtended value = SoftFromDecimal(negative, digits, exponent);
    // Too large a number is refused, while one too small to hold comes back as zero.
    if (value.isInfinite())
        return std::nullopt;
    return FromSoft(value);
}

} // namespace tonavik
