// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace tonavik {

// The x87 80-bit number in software: sign, 15-bit biased exponent and a 64-bit significand with an
// explicit integer bit. Each + - * / rounds once to nearest-even, as the x87 unit does at 64-bit
// precision, so a platform whose long double is another type still decides every half the same way.
class SoftExtended {
public:
    using u128 = unsigned __int128;
    static constexpr int Bias = 16383;
    static constexpr int MaxBiased = 0x7fff;
    // Weight of the significand's lowest bit at the smallest exponent (denormals).
    static constexpr int LowestExponent = 1 - Bias - 63;

    constexpr SoftExtended() = default;
    template <std::integral T> constexpr SoftExtended(T v)
    {
        const bool negative = v < 0;
        const auto wide = static_cast<std::uint64_t>(v);
        *this = Pack(negative, 0, negative ? 0 - wide : wide, false);
    }
    constexpr SoftExtended(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        const bool negative = bits >> 63;
        const int biased = static_cast<int>(bits >> 52 & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0x7ff) {
            *this = fraction ? NaN() : Infinity(negative);
            return;
        }
        const std::uint64_t significand = biased ? fraction | std::uint64_t{1} << 52 : fraction;
        *this = Pack(negative, (biased ? biased : 1) - 1075, significand, false);
    }
    // Exact where long double is x87's or narrower; binary128 is rounded once to nearest-even.
    SoftExtended(long double v);

    static constexpr SoftExtended FromBits(bool negative, int biasedExponent, std::uint64_t significand)
    {
        SoftExtended x;
        x.m_significand = significand;
        x.m_signExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & 0x7fff));
        return x;
    }
    static constexpr SoftExtended Infinity(bool negative)
    {
        return FromBits(negative, MaxBiased, std::uint64_t{1} << 63);
    }
    static constexpr SoftExtended NaN() { return FromBits(false, MaxBiased, std::uint64_t{3} << 62); }

    constexpr bool negative() const { return m_signExponent >> 15; }
    constexpr int biasedExponent() const { return m_signExponent & 0x7fff; }
    constexpr std::uint64_t significand() const { return m_significand; }
    constexpr bool isNaN() const { return biasedExponent() == MaxBiased && m_significand << 1 != 0; }
    constexpr bool isInfinite() const { return biasedExponent() == MaxBiased && m_significand << 1 == 0; }
    constexpr bool isFinite() const { return biasedExponent() != MaxBiased; }
    constexpr bool isZero() const { return biasedExponent() == 0 && m_significand == 0; }
    // The value of a finite number is significand() x 2^exponent().
    constexpr int exponent() const { return (biasedExponent() ? biasedExponent() : 1) - Bias - 63; }

    // (significand + a fraction when sticky) x 2^exponent, rounded once to nearest-even. Whenever
    // sticky is set, significand must have more than 65 bits, so that it holds the rounding bits.
    static constexpr SoftExtended Pack(bool negative, int exponent, u128 significand, bool sticky)
    {
        if (significand == 0)
            return FromBits(negative, 0, 0);
        const int bits = 128 - countlZero(significand);
        int shift = bits - 64;
        if (exponent + shift < LowestExponent)
            shift = LowestExponent - exponent;
        if (shift > 128) {
            // Less than half the smallest denormal.
            return FromBits(negative, 0, 0);
        } else if (shift > 0) {
            const u128 kept = shift == 128 ? 0 : significand >> shift;
            const u128 rest = significand - (shift == 128 ? 0 : kept << shift);
            const u128 half = u128{1} << (shift - 1);
            u128 rounded = kept;
            if (rest > half || (rest == half && (sticky || (kept & 1))))
                ++rounded;
            significand = rounded;
            exponent += shift;
            if (significand >> 64) {
                significand >>= 1;
                ++exponent;
            }
        } else {
            significand <<= -shift;
            exponent += shift;
        }
        const std::uint64_t m = static_cast<std::uint64_t>(significand);
        const int biased = m >> 63 ? exponent - LowestExponent + 1 : 0;
        if (biased >= MaxBiased)
            return Infinity(negative);
        return FromBits(negative, biased, m);
    }

    explicit constexpr operator double() const
    {
        const std::uint64_t sign = static_cast<std::uint64_t>(negative()) << 63;
        if (isNaN())
            return std::bit_cast<double>(sign | 0x7ff8000000000000);
        if (isInfinite())
            return std::bit_cast<double>(sign | 0x7ff0000000000000);
        if (isZero())
            return std::bit_cast<double>(sign);
        std::uint64_t m = m_significand;
        int e = exponent();
        const int lead = std::countl_zero(m);
        m <<= lead;
        e -= lead;
        // The value is m x 2^e with m's top bit set; a double keeps 53 bits down to 2^-1074.
        const int top = e + 63;
        int shift = 11;
        if (top < -1022)
            shift += -1022 - top;
        if (top > 1023)
            return std::bit_cast<double>(sign | 0x7ff0000000000000);
        if (shift >= 65)
            return std::bit_cast<double>(sign);
        std::uint64_t kept = shift >= 64 ? 0 : m >> shift;
        const u128 rest = u128{m} - (u128{kept} << shift);
        const u128 half = u128{1} << (shift - 1);
        if (rest > half || (rest == half && (kept & 1)))
            ++kept;
        // A normal number's leading bit carries into the exponent field, and so does a rounding that
        // reaches the next power of two (up to infinity).
        const std::uint64_t field = top < -1022 ? 0 : static_cast<std::uint64_t>(top + 1022) << 52;
        return std::bit_cast<double>(sign | (field + kept));
    }
    explicit operator long double() const;

    constexpr SoftExtended operator-() const { return FromBits(!negative(), biasedExponent(), m_significand); }
    constexpr SoftExtended operator+() const { return *this; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return add(a, b, b.negative()); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return add(a, b, !b.negative()); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b)
    {
        const bool negative = a.negative() != b.negative();
        if (a.isNaN() || b.isNaN())
            return NaN();
        if (a.isInfinite() || b.isInfinite())
            return a.isZero() || b.isZero() ? NaN() : Infinity(negative);
        return Pack(negative, a.exponent() + b.exponent(), u128{a.m_significand} * b.m_significand, false);
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b)
    {
        const bool negative = a.negative() != b.negative();
        if (a.isNaN() || b.isNaN())
            return NaN();
        if (a.isInfinite())
            return b.isInfinite() ? NaN() : Infinity(negative);
        if (b.isInfinite())
            return FromBits(negative, 0, 0);
        if (b.isZero())
            return a.isZero() ? NaN() : Infinity(negative);
        if (a.isZero())
            return FromBits(negative, 0, 0);
        std::uint64_t n = a.m_significand, d = b.m_significand;
        int e = a.exponent() - b.exponent();
        const int ln = std::countl_zero(n), ld = std::countl_zero(d);
        n <<= ln;
        d <<= ld;
        e += ld - ln;
        // 64 + 2 bits of quotient (at least 66) and a remainder for the sticky bit.
        const u128 q1 = (u128{n} << 64) / d;
        const u128 r1 = (u128{n} << 64) % d;
        const u128 q2 = (r1 << 2) / d;
        const u128 r2 = (r1 << 2) % d;
        return Pack(negative, e - 66, q1 << 2 | q2, r2 != 0);
    }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b)
    {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() || b.isNaN())
            return std::partial_ordering::unordered;
        if (a.isZero() && b.isZero())
            return std::partial_ordering::equivalent;
        if (a.negative() != b.negative())
            return a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        const u128 ma = u128{static_cast<std::uint64_t>(a.biasedExponent())} << 64 | a.m_significand;
        const u128 mb = u128{static_cast<std::uint64_t>(b.biasedExponent())} << 64 | b.m_significand;
        const auto magnitude = ma <=> mb;
        if (magnitude == 0)
            return std::partial_ordering::equivalent;
        return (magnitude < 0) != a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }

private:
    static constexpr int countlZero(u128 v)
    {
        const auto high = static_cast<std::uint64_t>(v >> 64);
        return high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
    }

    // a + b, with b taken with the given sign.
    static constexpr SoftExtended add(SoftExtended a, SoftExtended b, bool bNegative)
    {
        if (a.isNaN() || b.isNaN())
            return NaN();
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isInfinite() && b.isInfinite() && a.negative() != bNegative)
                return NaN();
            return a.isInfinite() ? a : Infinity(bNegative);
        }
        if (a.isZero() && b.isZero())
            return FromBits(a.negative() && bNegative, 0, 0);
        bool aNegative = a.negative();
        int ea = a.exponent(), eb = b.exponent();
        std::uint64_t ma = a.m_significand, mb = b.m_significand;
        if (ea < eb || (ea == eb && ma < mb)) {
            std::swap(ma, mb);
            std::swap(ea, eb);
            std::swap(aNegative, bNegative);
        }
        if (mb == 0)
            return Pack(aNegative, ea, ma, false);
        // 63 spare bits below both significands; what b loses beyond them is kept as a sticky
        // lowest bit, far below the rounding place of any result.
        const u128 wideA = u128{ma} << 63;
        u128 wideB = u128{mb} << 63;
        const int distance = ea - eb;
        if (distance >= 127) {
            wideB = 1;
        } else if (distance > 0) {
            const u128 shifted = wideB >> distance;
            wideB = shifted | ((shifted << distance) != wideB ? 1 : 0);
        }
        if (aNegative == bNegative)
            return Pack(aNegative, ea - 63, wideA + wideB, false);
        if (wideA == wideB)
            return FromBits(false, 0, 0);
        return Pack(aNegative, ea - 63, wideA - wideB, false);
    }

    std::uint64_t m_significand = 0;
    std::uint16_t m_signExponent = 0;
};

#if defined(TONAVIK_SOFT_EXTENDED) && TONAVIK_SOFT_EXTENDED
inline constexpr bool SoftExtendedForced = true;
#else
inline constexpr bool SoftExtendedForced = false;
#endif

// The core's extended precision: long double where the compiler's is x87's 80-bit type, the software
// type everywhere else (and where the build forces it).
inline constexpr bool NativeExtended = std::numeric_limits<long double>::digits == 64 &&
                                       std::numeric_limits<long double>::max_exponent == 16384 && !SoftExtendedForced;
using Extended = std::conditional_t<NativeExtended, long double, SoftExtended>;

// A number from its x87 bits, in either representation.
constexpr Extended ExtendedFromBits(bool negative, int biasedExponent, std::uint64_t significand)
{
    if constexpr (NativeExtended) {
        // Exact: a 64-bit integer, then scaling by powers of two.
        long double x = static_cast<long double>(significand);
        for (int e = biasedExponent - SoftExtended::Bias - 63; e > 0; --e)
            x *= 2;
        for (int e = biasedExponent - SoftExtended::Bias - 63; e < 0; ++e)
            x /= 2;
        return negative ? -x : x;
    } else {
        return static_cast<Extended>(SoftExtended::FromBits(negative, biasedExponent, significand));
    }
}

// x87's own constants: pi rounded to 64 bits (the curves' sines were taken at its multiples), and the
// decimal scales of the pictures, each the one correctly rounded division a long double literal gives.
inline constexpr Extended ExtendedPi = ExtendedFromBits(false, 16384, 0xc90fdaa22168c235);
inline constexpr Extended BridgeScale = Extended(554) / 1000;    // 0.554 pixel per millimetre
inline constexpr Extended AmplitudeScale = Extended(888) / 1000; // 0.888 of the fan's height

// Both ways between the representations; exact for every finite x87 value.
SoftExtended ToSoft(Extended x);
Extended FromSoft(SoftExtended x);

} // namespace tonavik
