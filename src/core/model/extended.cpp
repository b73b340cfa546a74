// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/extended.h"

#include <cmath>
#include <cstring>

namespace tonavik {

namespace {

// Looks at the compiler's type alone, not at SoftExtendedForced, so a build that forces the
// software type still converts by copying bits.
constexpr bool X87LongDouble =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

} // namespace

SoftExtended::SoftExtended(long double v)
{
    if constexpr (X87LongDouble) {
        // x87 keeps the significand in the first 8 bytes and sign with exponent in the next 2; the
        // rest of a long double is padding.
        std::memcpy(&m_significand, &v, sizeof m_significand);
        std::memcpy(&m_signExponent, reinterpret_cast<const char*>(&v) + sizeof m_significand, sizeof m_signExponent);
    } else {
        if (std::isnan(v)) {
            *this = NaN();
            return;
        }
        if (std::isinf(v)) {
            *this = Infinity(std::signbit(v));
            return;
        }
        // signbit also sees the sign of -0, which v < 0 would miss.
        const bool negative = std::signbit(v);
        if (v == 0) {
            *this = FromBits(negative, 0, 0);
            return;
        }
        // Two 64-bit slices of the significand, each taken exactly; what lies beyond is sticky.
        int e = 0;
        const long double m = std::frexp(std::fabs(v), &e);
        // frexp gives m in [0.5, 1), so high lies in [2^63, 2^64) and fits h with its top bit set.
        // For 1, m is 0.5 and e is 1: h = 2^63, l = 0, and 2^127 x 2^(1 - 128) is 1 again.
        const long double high = std::ldexp(m, 64);
        const auto h = static_cast<std::uint64_t>(high);
        const long double low = std::ldexp(high - static_cast<long double>(h), 64);
        const auto l = static_cast<std::uint64_t>(low);
        const bool sticky = low - static_cast<long double>(l) != 0;
        *this = Pack(negative, e - 128, u128{h} << 64 | l, sticky);
    }
}

SoftExtended::operator long double() const
{
    if constexpr (X87LongDouble) {
        // Clears the padding bytes that the two copies do not reach.
        long double v = 0;
        std::memcpy(&v, &m_significand, sizeof m_significand);
        std::memcpy(reinterpret_cast<char*>(&v) + sizeof m_significand, &m_signExponent, sizeof m_signExponent);
        return v;
    } else if constexpr (std::numeric_limits<long double>::digits >= 64) {
        if (isNaN())
            return std::numeric_limits<long double>::quiet_NaN();
        const long double magnitude = isInfinite() ? std::numeric_limits<long double>::infinity()
                                                   : std::ldexp(static_cast<long double>(m_significand), exponent());
        // The sign goes on last, so -0 and minus infinity keep theirs.
        return negative() ? -magnitude : magnitude;
    } else {
        return static_cast<double>(*this);
    }
}

SoftExtended ToSoft(Extended x)
{
    return SoftExtended(x);
}

Extended FromSoft(SoftExtended x)
{
    return static_cast<Extended>(x);
}

} // namespace tonavik
