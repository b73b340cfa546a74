// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/vector_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/sound/plain_formula.h"

#if defined(__x86_64__)
// GCC 12 reports its own AVX-512 intrinsics as reading an uninitialised value; they do not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

namespace tonavik {

#if defined(__x86_64__)

namespace {

// The vector sine below misses std::sin by less than 1e-13, which moves v by far less than 1e-9.
// Only a v that close to an integer can take another byte, so every v within a margin far wider
// than that is flagged and redone by the plain formula: the bytes then equal the reference by
// construction, not by luck. Sample 0 (exactly 0) and a few others per image get flagged.

// pi/2 in two parts of 32 significant bits, so q times either is exact for |q| < 2^21, and
// x - q * HalfPiHigh is exact because the two lie within a factor of two. The rest of pi/2,
// left out, moves r by less than 5e-15.
constexpr double HalfPiHigh = 0x1.921fb544p+0;
constexpr double HalfPiMiddle = 0x1.0b4611a6p-34;
// Arguments stay below this, so that q = x * 2 / pi stays below 2^21.
constexpr double SineReach = 3e6;
// Adding and taking away 1.5 x 2^52 rounds to an integer (ties to even) below 2^51.
constexpr double RoundingShift = 6755399441055744.0;

// The shared steps are always inlined into each set's block, and a vector crosses a call only by
// reference. (GCC reports at the end of the file, where templates are instantiated, so this stays on.)
#pragma GCC diagnostic ignored "-Wpsabi"

template <int Width> struct Lanes {
    using D [[gnu::vector_size(Width * sizeof(double))]] = double;
    using I [[gnu::vector_size(Width * sizeof(std::int64_t))]] = std::int64_t;
};

// Taylor polynomials; on |r| <= pi/4 they miss sin and cos by less than 3e-14.
template <typename D> [[gnu::always_inline]] inline D sineNearZero(const D& r, const D& r2)
{
    D p = D{} + 1.0 / 6227020800.0;
#pragma GCC unroll 8
    for (const double c : {-1.0 / 39916800.0, 1.0 / 362880.0, -1.0 / 5040.0, 1.0 / 120.0, -1.0 / 6.0})
        p = c + r2 * p;
    return r + r * r2 * p;
}

template <typename D> [[gnu::always_inline]] inline D cosineNearZero(const D& r2)
{
    D p = D{} - 1.0 / 87178291200.0;
#pragma GCC unroll 8
    for (const double c :
         {1.0 / 479001600.0, -1.0 / 3628800.0, 1.0 / 40320.0, -1.0 / 720.0, 1.0 / 24.0, -1.0 / 2.0, 1.0})
        p = c + r2 * p;
    return p;
}

// sin of every lane, |x| < SineReach.
template <int Width>
[[gnu::always_inline]] inline typename Lanes<Width>::D vectorSine(const typename Lanes<Width>::D& x)
{
    using D = typename Lanes<Width>::D;
    using I = typename Lanes<Width>::I;
    // The shift leaves q mod 4 in the lowest bits.
    const D shifted = x * 0x1.45f306dc9c883p-1 + RoundingShift;
    const D q = shifted - RoundingShift;
    const D r = (x - q * HalfPiHigh) - q * HalfPiMiddle;
    const D r2 = r * r;
    const I quadrant = reinterpret_cast<I>(shifted);
    const I odd = -(quadrant & 1);           // cos r in quadrants 1 and 3
    const I negative = (quadrant & 2) << 62; // negated in quadrants 2 and 3
    const I sine = reinterpret_cast<I>(sineNearZero(r, r2));
    const I cosine = reinterpret_cast<I>(cosineNearZero(r2));
    return reinterpret_cast<D>(((cosine & odd) | (sine & ~odd)) ^ negative);
}

struct Terms {
    double amp[16];
    double freq[16];
    double twiceK[16];
    int count = 0;
    double margin = 0.0;
    bool vectorSafe = true;
};

Terms nonZeroTerms(std::int32_t sampleCount, std::uint8_t volume, double freqA, double freqB, const PartialAmps& amp)
{
    // A zero term cannot change the running sum (it starts at +0), so it is left out.
    Terms terms;
    double reach = 0.0;
    for (const double freq : {freqA, freqB}) {
        for (int k = 1; k <= 8; ++k) {
            if (amp[k - 1] == 0.0)
                continue;
            terms.amp[terms.count] = amp[k - 1];
            terms.freq[terms.count] = freq;
            terms.twiceK[terms.count] = 2 * k;
            ++terms.count;
            reach += std::fabs(amp[k - 1]);
        }
    }
    terms.margin = 1e-9 * std::max(1.0, reach * volume / 10.0);
    // Beyond the sine's reach (sounds far longer or higher than the program makes) the plain
    // formula takes over.
    const double widest = 16.0 * sampleCount * std::numbers::pi * std::max(std::fabs(freqA), std::fabs(freqB));
    terms.vectorSafe = widest / SampleRate < SineReach;
    return terms;
}

// The loudness v of the samples numbered in index, in the order of the plain formula's products
// and quotients, so that every lane rounds exactly as the scalar code does.
template <int Width>
[[gnu::always_inline]] inline typename Lanes<Width>::D loudness(const typename Lanes<Width>::D& index,
                                                                const Terms& terms, std::uint8_t volume)
{
    using D = typename Lanes<Width>::D;
    // Arguments first, so that the divisions overlap instead of waiting on each sine.
    D x[16];
    for (int t = 0; t < terms.count; ++t)
        // 2kn is an exact integer in a double, so forming it from n needs no integer step.
        x[t] = index * terms.twiceK[t] * std::numbers::pi * terms.freq[t] / static_cast<double>(SampleRate);
    D s = D{};
    for (int t = 0; t < terms.count; ++t)
        s = s + terms.amp[t] * vectorSine<Width>(x[t]);
    return s * static_cast<double>(volume) / 10.0;
}

// The bytes of the samples, 127 + Trunc(v), and a bit for every sample the vector cannot vouch
// for: v within the margin of an integer, or beyond the 32-bit conversion. 32-bit sums wrap like
// the 64-bit ones in their low byte. Comparing and packing lanes is where the instruction sets
// really differ.
unsigned sse2Block(std::uint8_t* out, const Lanes<2>::D& index, const Terms& terms, std::uint8_t volume)
{
    const __m128d v = loudness<2>(index, terms, volume);
    const __m128d noSign = _mm_set1_pd(-0.0);
    const __m128d shift = _mm_set1_pd(RoundingShift);
    const __m128d off = _mm_sub_pd(v, _mm_sub_pd(_mm_add_pd(v, shift), shift));
    const __m128d clear = _mm_cmpgt_pd(_mm_andnot_pd(noSign, off), _mm_set1_pd(terms.margin));
    const __m128d small = _mm_cmplt_pd(_mm_andnot_pd(noSign, v), _mm_set1_pd(2147483648.0));
    const int sure = _mm_movemask_pd(_mm_and_pd(clear, small));
    const __m128i bytes = _mm_add_epi32(_mm_cvttpd_epi32(v), _mm_set1_epi32(127));
    out[0] = static_cast<std::uint8_t>(_mm_cvtsi128_si32(bytes));
    out[1] = static_cast<std::uint8_t>(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)));
    return ~unsigned(sure) & 0x3;
}

__attribute__((target("avx2"))) unsigned avx2Block(std::uint8_t* out, const Lanes<4>::D& index, const Terms& terms,
                                                   std::uint8_t volume)
{
    const __m256d v = loudness<4>(index, terms, volume);
    const __m256d noSign = _mm256_set1_pd(-0.0);
    const __m256d off = _mm256_sub_pd(v, _mm256_round_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
    const __m256d clear = _mm256_cmp_pd(_mm256_andnot_pd(noSign, off), _mm256_set1_pd(terms.margin), _CMP_GT_OQ);
    const __m256d small = _mm256_cmp_pd(_mm256_andnot_pd(noSign, v), _mm256_set1_pd(2147483648.0), _CMP_LT_OQ);
    const int sure = _mm256_movemask_pd(_mm256_and_pd(clear, small));
    const __m128i bytes = _mm_add_epi32(_mm256_cvttpd_epi32(v), _mm_set1_epi32(127));
    const int packed = _mm_cvtsi128_si32(
        _mm_shuffle_epi8(bytes, _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)));
    std::memcpy(out, &packed, 4);
    return ~unsigned(sure) & 0xF;
}

__attribute__((target("avx512f"))) unsigned avx512Block(std::uint8_t* out, const Lanes<8>::D& index, const Terms& terms,
                                                        std::uint8_t volume)
{
    const __m512d v = loudness<8>(index, terms, volume);
    const __m512d off = _mm512_sub_pd(v, _mm512_roundscale_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
    const __mmask8 clear = _mm512_cmp_pd_mask(_mm512_abs_pd(off), _mm512_set1_pd(terms.margin), _CMP_GT_OQ);
    const __mmask8 small = _mm512_cmp_pd_mask(_mm512_abs_pd(v), _mm512_set1_pd(2147483648.0), _CMP_LT_OQ);
    const __m256i bytes = _mm256_add_epi32(_mm512_cvttpd_epi32(v), _mm256_set1_epi32(127));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm512_cvtepi32_epi8(_mm512_castsi256_si512(bytes)));
    return ~unsigned(clear & small) & 0xFF;
}

// Each block writes the bytes of Width samples and returns a bit for every one it cannot vouch for,
// which the plain formula then writes.
template <int Width, unsigned (*Block)(std::uint8_t*, const typename Lanes<Width>::D&, const Terms&, std::uint8_t)>
void samples(std::uint8_t* out, std::int32_t sampleCount, std::uint8_t volume, double freqA, double freqB,
             const PartialAmps& amp)
{
    const Terms terms = nonZeroTerms(sampleCount, volume, freqA, freqB, amp);
    typename Lanes<Width>::D index;
    for (int i = 0; i < Width; ++i)
        index[i] = i;
    std::int32_t n = 0;
    for (; terms.vectorSafe && n + Width <= sampleCount; n += Width, index += Width) {
        const unsigned doubtful = Block(out + n, index, terms, volume);
        for (int i = 0; doubtful != 0 && i < Width; ++i)
            if (doubtful & (1u << i))
                out[n + i] = PlainSample(n + i, volume, freqA, freqB, amp);
    }
    PlainSamples(out + n, sampleCount - n, volume, freqA, freqB, amp, n);
}

} // namespace

void VectorSamples(VectorSet set, std::uint8_t* out, std::int32_t sampleCount, std::uint8_t volume, double freqA,
                   double freqB, const PartialAmps& amp)
{
    switch (set) {
    case VectorSet::Avx512:
        return samples<8, avx512Block>(out, sampleCount, volume, freqA, freqB, amp);
    case VectorSet::Avx2:
        return samples<4, avx2Block>(out, sampleCount, volume, freqA, freqB, amp);
    case VectorSet::Sse2:
        return samples<2, sse2Block>(out, sampleCount, volume, freqA, freqB, amp);
    case VectorSet::None:
        return PlainSamples(out, sampleCount, volume, freqA, freqB, amp);
    }
}

#else

void VectorSamples(VectorSet, std::uint8_t* out, std::int32_t sampleCount, std::uint8_t volume, double freqA,
                   double freqB, const PartialAmps& amp)
{
    PlainSamples(out, sampleCount, volume, freqA, freqB, amp);
}

#endif

} // namespace tonavik
