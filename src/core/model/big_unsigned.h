// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace tonavik {

// Just enough of an unbounded unsigned integer for exact decimal conversions: 32-bit limbs, lowest
// first, no leading zero limb.
class BigUnsigned {
public:
    using u128 = unsigned __int128;

    BigUnsigned() = default;
    // Zero stores no limb at all, which is what isZero tests; 2^32 gives the limbs {0, 1}.
    explicit BigUnsigned(u128 v)
    {
        while (v) {
            m_limbs.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }

    bool isZero() const { return m_limbs.empty(); }
    int bitLength() const
    {
        if (m_limbs.empty())
            return 0;
        // The limbs below the top one count 32 bits each: 2^32 has 1 x 32 + 1 = 33 bits.
        return static_cast<int>(m_limbs.size() - 1) * 32 + static_cast<int>(std::bit_width(m_limbs.back()));
    }
    void multiplySmall(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            // Cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 stays below 2^64.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
        // A factor of 0 leaves zero limbs behind, which have to go.
        trim();
    }
    void addSmall(std::uint32_t value)
    {
        // The value enters as the first carry, so adding to zero, which has no limbs, just pushes
        // it, and adding 0 changes nothing.
        std::uint64_t carry = value;
        for (size_t i = 0; carry && i < m_limbs.size(); ++i) {
            const std::uint64_t sum = std::uint64_t{m_limbs[i]} + carry;
            m_limbs[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // Divides in place and gives the remainder.
    std::uint32_t divideSmall(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (size_t i = m_limbs.size(); i-- > 0;) {
            // The remainder is below the divisor, so each partial quotient fits 32 bits. The
            // divisor must not be 0.
            const std::uint64_t current = remainder << 32 | m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }
    void multiplyPower(std::uint32_t base, int exponent)
    {
        // The largest power of the base that fits a limb, as often as it goes.
        std::uint32_t chunk = 1;
        int chunkExponent = 0;
        // The base must be at least 2, or the product never outgrows a limb and the loop does not
        // end. For 10 the chunk is 10^9, for 5 it is 5^13.
        while (std::uint64_t{chunk} * base <= 0xffffffffu) {
            chunk *= base;
            ++chunkExponent;
        }
        for (; exponent >= chunkExponent; exponent -= chunkExponent)
            multiplySmall(chunk);
        for (; exponent > 0; --exponent)
            multiplySmall(base);
    }

    BigUnsigned shiftedLeft(int bits) const
    {
        // Otherwise zero would gain zero limbs and no longer count as zero.
        if (isZero())
            return {};
        BigUnsigned r;
        r.m_limbs.assign(static_cast<size_t>(bits / 32), 0);
        const int part = bits % 32;
        std::uint32_t carry = 0;
        for (std::uint32_t limb : m_limbs) {
            // Shifting a 32-bit limb by 32 is undefined, so for a multiple of 32 the limbs are
            // copied unchanged.
            r.m_limbs.push_back(part ? limb << part | carry : limb);
            carry = part ? limb >> (32 - part) : 0;
        }
        if (carry)
            r.m_limbs.push_back(carry);
        return r;
    }
    friend int compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        // With no leading zero limb, the longer number is the larger.
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }
    // a - b for a >= b.
    friend BigUnsigned operator-(BigUnsigned a, const BigUnsigned& b)
    {
        std::int64_t borrow = 0;
        for (size_t i = 0; i < a.m_limbs.size(); ++i) {
            std::int64_t d = std::int64_t{a.m_limbs[i]} - (i < b.m_limbs.size() ? b.m_limbs[i] : 0) - borrow;
            borrow = d < 0;
            // A negative difference borrows 2^32 from the next limb: for 2^32 - 1 the low limb is
            // -1 + 2^32 = 0xffffffff and the top one 1 - 0 - 1 = 0, which trim drops.
            a.m_limbs[i] = static_cast<std::uint32_t>(d + (borrow ? std::int64_t{1} << 32 : 0));
        }
        a.trim();
        return a;
    }
    // Quotient bits from the given place down to 0 of a / b (the quotient must be below 2^(place+1)),
    // leaving the remainder in a.
    static u128 divide(BigUnsigned& a, const BigUnsigned& b, int place)
    {
        u128 q = 0;
        // Binary long division: 7 / 2 with place 1 takes away 4, then 2, for quotient 3 and
        // remainder 1. The place can be 127 at most, the top bit of q.
        for (int j = place; j >= 0; --j) {
            const BigUnsigned t = b.shiftedLeft(j);
            if (compare(a, t) >= 0) {
                a = a - t;
                q |= u128{1} << j;
            }
        }
        return q;
    }

private:
    void trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<std::uint32_t> m_limbs;
};

} // namespace tonavik
