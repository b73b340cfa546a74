// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_image.h"

#include "model/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#if defined(__x86_64__)
// GCC 12 reports its own AVX-512 intrinsics as reading an uninitialised value; they do not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

namespace tonavik {

namespace {

constexpr double HighestFrequency = SampleRate * 3 / 5;

std::int32_t SampleCount(std::int32_t durationMs)
{
    // 32-bit arithmetic as the format was always computed: the product wraps, never traps.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(durationMs) * static_cast<std::uint32_t>(SampleRate));
    return std::max(product / 1000, 0);
}

void PutTag(std::vector<std::uint8_t>& image, const char (&tag)[5])
{
    image.insert(image.end(), tag, tag + 4);
}

void PutU16(std::vector<std::uint8_t>& image, std::uint16_t value)
{
    image.push_back(static_cast<std::uint8_t>(value));
    image.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& image, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        image.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::vector<std::uint8_t> Header(std::int32_t sampleCount)
{
    const auto n = static_cast<std::uint32_t>(sampleCount);
    std::vector<std::uint8_t> image;
    image.reserve(WaveHeaderSize + n);
    PutTag(image, "RIFF");
    PutU32(image, 38 + n);
    PutTag(image, "WAVE");
    PutTag(image, "fmt ");
    PutU32(image, 18);
    PutU16(image, 1); // PCM
    PutU16(image, 1); // mono
    PutU32(image, SampleRate);
    PutU32(image, SampleRate); // bytes per second at one byte per block
    PutU16(image, 1);
    PutU16(image, 8);
    PutU16(image, 0);
    PutTag(image, "data");
    PutU32(image, n);
    return image;
}

double Argument(int k, std::int32_t n, double freq)
{
    return static_cast<double>(2 * k * n) * std::numbers::pi * freq / static_cast<double>(SampleRate);
}

double PlainSum(std::int32_t n, double freqA, double freqB, const PartialAmps& amp)
{
    double s = 0.0;
    for (int k = 1; k <= 8; ++k)
        s += amp[k - 1] * std::sin(Argument(k, n, freqA));
    for (int k = 1; k <= 8; ++k)
        s += amp[k - 1] * std::sin(Argument(k, n, freqB));
    return s;
}

double Loudness(double s, std::uint8_t volume)
{
    return s * static_cast<double>(volume) / 10.0;
}

// The low byte of 127 + Trunc(v), as wrapping integer arithmetic would give it. Beyond 2^63 every
// double is a multiple of 256; NaN and infinities have no integer part and count as 0.
std::uint8_t SampleByte(double v)
{
    constexpr double limit = 9223372036854775808.0;
    if (!(std::fabs(v) < limit))
        return 127;
    const auto whole = static_cast<std::int64_t>(v);
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(127) + static_cast<std::uint64_t>(whole));
}

std::uint8_t PlainSample(std::int32_t n, std::uint8_t volume, double freqA, double freqB, const PartialAmps& amp)
{
    return SampleByte(Loudness(PlainSum(n, freqA, freqB, amp), volume));
}

#if defined(__x86_64__)

// The vector sine below misses std::sin by some 1e-16, which moves v by far less than 1e-12.
// Only a v that close to an integer can take another byte, so the vector path flags every v
// within a margin far wider than that and those samples are redone by the plain formula: the
// bytes then equal the reference by construction, not by luck. Sample 0 (exactly 0) and a few
// others per image get flagged.

// pi/2 in three parts. The first two have 32 significant bits, so q times either is exact for
// |q| < 2^21, and x - q * HalfPiHigh is exact because the two lie within a factor of two.
constexpr double HalfPiHigh = 0x1.921fb544p+0;
constexpr double HalfPiMiddle = 0x1.0b4611a6p-34;
constexpr double HalfPiLow = 0x1.3198a2e037073p-69;
// Arguments stay below this, so that q = x * 2 / pi stays below 2^21.
constexpr double SineReach = 3e6;

// Always inlined into code built for the wide vectors, so no wide vector ever crosses a call.
// (GCC reports at the end of the file, where templates are instantiated, so this stays on.)
#pragma GCC diagnostic ignored "-Wpsabi"

// Taylor coefficients: on |r| <= pi/4 the first term left out is below 5e-17.
template <typename D> [[gnu::always_inline]] inline D SineNearZero(const D& r, const D& r2)
{
    D p = D{} - 1.0 / 1307674368000.0;
    for (const double c :
         {1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0, -1.0 / 5040.0, 1.0 / 120.0, -1.0 / 6.0})
        p = c + r2 * p;
    return r + r * r2 * p;
}

template <typename D> [[gnu::always_inline]] inline D CosineNearZero(const D& r2)
{
    D p = D{} + 1.0 / 20922789888000.0;
    for (const double c : {-1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0, 1.0 / 40320.0, -1.0 / 720.0,
                           1.0 / 24.0, -1.0 / 2.0, 1.0})
        p = c + r2 * p;
    return p;
}

// sin of every lane, |x| < SineReach, written once for the SSE2, AVX2 and AVX-512 vectors:
// D is the vector of doubles and I the vector of 64-bit integers of the same width.
template <typename D, typename I> [[gnu::always_inline]] inline D Sine(const D& x)
{
    // Adding 1.5 x 2^52 rounds to an integer and leaves q mod 4 in the lowest bits.
    constexpr double shift = 6755399441055744.0;
    const D shifted = x * 0x1.45f306dc9c883p-1 + shift;
    const D q = shifted - shift;
    const D r = ((x - q * HalfPiHigh) - q * HalfPiMiddle) - q * HalfPiLow;
    const D r2 = r * r;
    const I quadrant = reinterpret_cast<I>(shifted);
    const I odd = -(quadrant & 1);           // cos r in quadrants 1 and 3
    const I negative = (quadrant & 2) << 62; // negated in quadrants 2 and 3
    const I sine = reinterpret_cast<I>(SineNearZero(r, r2));
    const I cosine = reinterpret_cast<I>(CosineNearZero(r2));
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

Terms NonZeroTerms(std::int32_t sampleCount, std::uint8_t volume, double freqA, double freqB, const PartialAmps& amp)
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

// Each block writes the bytes of Width samples from n on and returns a bit for every sample it
// cannot vouch for.
template <typename Block>
void FastSamples(std::uint8_t* out, std::int32_t sampleCount, std::uint8_t volume, double freqA, double freqB,
                 const PartialAmps& amp)
{
    const Terms terms = NonZeroTerms(sampleCount, volume, freqA, freqB, amp);
    std::int32_t n = 0;
    for (; terms.vectorSafe && n + Block::Width <= sampleCount; n += Block::Width) {
        const unsigned doubtful = Block::Bytes(out + n, n, terms, volume);
        for (int i = 0; doubtful != 0 && i < Block::Width; ++i)
            if (doubtful & (1u << i))
                out[n + i] = PlainSample(n + i, volume, freqA, freqB, amp);
    }
    for (; n < sampleCount; ++n)
        out[n] = PlainSample(n, volume, freqA, freqB, amp);
}

// Products and quotients in the order of Argument and Loudness; the lanes round exactly as
// the scalar code does.
struct Avx2Block {
    static constexpr int Width = 4;

    __attribute__((target("avx2"))) static unsigned Bytes(std::uint8_t* out, std::int32_t n, const Terms& terms,
                                                          std::uint8_t volume)
    {
        const __m256d index = _mm256_setr_pd(n, n + 1.0, n + 2.0, n + 3.0);
        const __m256d pi = _mm256_set1_pd(std::numbers::pi);
        const __m256d rate = _mm256_set1_pd(SampleRate);
        // Arguments first, so that the divisions overlap instead of waiting on each sine call.
        __m256d x[16];
        for (int t = 0; t < terms.count; ++t) {
            // 2kn is an exact integer in a double, so forming it from n needs no integer step.
            const __m256d whole = _mm256_mul_pd(index, _mm256_set1_pd(terms.twiceK[t]));
            x[t] = _mm256_div_pd(_mm256_mul_pd(_mm256_mul_pd(whole, pi), _mm256_set1_pd(terms.freq[t])), rate);
        }
        __m256d s = _mm256_setzero_pd();
        for (int t = 0; t < terms.count; ++t)
            s = _mm256_add_pd(s, _mm256_mul_pd(_mm256_set1_pd(terms.amp[t]), Sine<__m256d, __m256i>(x[t])));
        const __m256d v = _mm256_div_pd(_mm256_mul_pd(s, _mm256_set1_pd(volume)), _mm256_set1_pd(10.0));

        const __m256d noSign = _mm256_set1_pd(-0.0);
        const __m256d off = _mm256_sub_pd(v, _mm256_round_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
        const __m256d clear = _mm256_cmp_pd(_mm256_andnot_pd(noSign, off), _mm256_set1_pd(terms.margin), _CMP_GT_OQ);
        const __m256d small = _mm256_cmp_pd(_mm256_andnot_pd(noSign, v), _mm256_set1_pd(2147483648.0), _CMP_LT_OQ);
        const int sure = _mm256_movemask_pd(_mm256_and_pd(clear, small));

        // 32-bit sums wrap like the 64-bit ones in their low byte.
        const __m128i bytes = _mm_add_epi32(_mm256_cvttpd_epi32(v), _mm_set1_epi32(127));
        const int packed = _mm_cvtsi128_si32(
            _mm_shuffle_epi8(bytes, _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)));
        std::memcpy(out, &packed, 4);
        return ~unsigned(sure) & 0xF;
    }
};

struct Avx512Block {
    static constexpr int Width = 8;

    __attribute__((target("avx512f"))) static unsigned Bytes(std::uint8_t* out, std::int32_t n, const Terms& terms,
                                                             std::uint8_t volume)
    {
        const __m512d index = _mm512_add_pd(_mm512_set1_pd(n), _mm512_setr_pd(0, 1, 2, 3, 4, 5, 6, 7));
        const __m512d pi = _mm512_set1_pd(std::numbers::pi);
        const __m512d rate = _mm512_set1_pd(SampleRate);
        __m512d x[16];
        for (int t = 0; t < terms.count; ++t) {
            const __m512d whole = _mm512_mul_pd(index, _mm512_set1_pd(terms.twiceK[t]));
            x[t] = _mm512_div_pd(_mm512_mul_pd(_mm512_mul_pd(whole, pi), _mm512_set1_pd(terms.freq[t])), rate);
        }
        __m512d s = _mm512_setzero_pd();
        for (int t = 0; t < terms.count; ++t)
            s = _mm512_add_pd(s, _mm512_mul_pd(_mm512_set1_pd(terms.amp[t]), Sine<__m512d, __m512i>(x[t])));
        const __m512d v = _mm512_div_pd(_mm512_mul_pd(s, _mm512_set1_pd(volume)), _mm512_set1_pd(10.0));

        const __m512d off = _mm512_sub_pd(v, _mm512_roundscale_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
        const __mmask8 clear = _mm512_cmp_pd_mask(_mm512_abs_pd(off), _mm512_set1_pd(terms.margin), _CMP_GT_OQ);
        const __mmask8 small = _mm512_cmp_pd_mask(_mm512_abs_pd(v), _mm512_set1_pd(2147483648.0), _CMP_LT_OQ);
        const __m256i bytes = _mm256_add_epi32(_mm512_cvttpd_epi32(v), _mm256_set1_epi32(127));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm512_cvtepi32_epi8(_mm512_castsi256_si512(bytes)));
        return ~unsigned(clear & small) & 0xFF;
    }
};

struct Sse2Block {
    static constexpr int Width = 2;

    static unsigned Bytes(std::uint8_t* out, std::int32_t n, const Terms& terms, std::uint8_t volume)
    {
        const __m128d index = _mm_setr_pd(n, n + 1.0);
        const __m128d pi = _mm_set1_pd(std::numbers::pi);
        const __m128d rate = _mm_set1_pd(SampleRate);
        __m128d s = _mm_setzero_pd();
        for (int t = 0; t < terms.count; ++t) {
            const __m128d whole = _mm_mul_pd(index, _mm_set1_pd(terms.twiceK[t]));
            const __m128d x = _mm_div_pd(_mm_mul_pd(_mm_mul_pd(whole, pi), _mm_set1_pd(terms.freq[t])), rate);
            s = _mm_add_pd(s, _mm_mul_pd(_mm_set1_pd(terms.amp[t]), Sine<__m128d, __m128i>(x)));
        }
        const __m128d v = _mm_div_pd(_mm_mul_pd(s, _mm_set1_pd(volume)), _mm_set1_pd(10.0));

        // Adding and taking away 1.5 x 2^52 rounds to the nearest integer below 2^51.
        const __m128d noSign = _mm_set1_pd(-0.0);
        const __m128d magic = _mm_set1_pd(6755399441055744.0);
        const __m128d off = _mm_sub_pd(v, _mm_sub_pd(_mm_add_pd(v, magic), magic));
        const __m128d clear = _mm_cmpgt_pd(_mm_andnot_pd(noSign, off), _mm_set1_pd(terms.margin));
        const __m128d small = _mm_cmplt_pd(_mm_andnot_pd(noSign, v), _mm_set1_pd(2147483648.0));
        const int sure = _mm_movemask_pd(_mm_and_pd(clear, small));

        const __m128i bytes = _mm_add_epi32(_mm_cvttpd_epi32(v), _mm_set1_epi32(127));
        out[0] = static_cast<std::uint8_t>(_mm_cvtsi128_si32(bytes));
        out[1] = static_cast<std::uint8_t>(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)));
        return ~unsigned(sure) & 0x3;
    }
};

void Samples(VectorSet set, std::uint8_t* out, std::int32_t sampleCount, std::uint8_t volume, double freqA,
             double freqB, const PartialAmps& amp)
{
    switch (set) {
    case VectorSet::Avx512:
        return FastSamples<Avx512Block>(out, sampleCount, volume, freqA, freqB, amp);
    case VectorSet::Avx2:
        return FastSamples<Avx2Block>(out, sampleCount, volume, freqA, freqB, amp);
    case VectorSet::Sse2:
        return FastSamples<Sse2Block>(out, sampleCount, volume, freqA, freqB, amp);
    case VectorSet::None:
        break;
    }
    for (std::int32_t n = 0; n < sampleCount; ++n)
        out[n] = PlainSample(n, volume, freqA, freqB, amp);
}

#else

void Samples(VectorSet, std::uint8_t* out, std::int32_t sampleCount, std::uint8_t volume, double freqA, double freqB,
             const PartialAmps& amp)
{
    for (std::int32_t n = 0; n < sampleCount; ++n)
        out[n] = PlainSample(n, volume, freqA, freqB, amp);
}

#endif

std::string WholeHertz(double freq)
{
    if (const auto whole = TryRound(freq))
        return std::to_string(*whole);
    char text[400]; // room for the digits of the largest double
    std::snprintf(text, sizeof text, "%.0f", freq);
    return text;
}

} // namespace

bool TonesPlayable(double freqA, double freqB)
{
    // Written as "not above" so that a frequency that is not a number is refused too.
    return freqA <= HighestFrequency && freqB <= HighestFrequency;
}

std::string ToneRefusalMessage(double freqA, double freqB)
{
    return "Sample rate of " + std::to_string(SampleRate) + " is too Low to play a tone of " + WholeHertz(freqA) +
           "Hz or " + WholeHertz(freqB) + "Hz";
}

VectorSet WidestVectorSet()
{
#if defined(__x86_64__)
    static const VectorSet widest = __builtin_cpu_supports("avx512f") ? VectorSet::Avx512
                                    : __builtin_cpu_supports("avx2")  ? VectorSet::Avx2
                                                                      : VectorSet::Sse2;
    return widest;
#else
    return VectorSet::None;
#endif
}

std::vector<std::uint8_t> WaveImage(std::int32_t durationMs, std::uint8_t volume, double freqA, double freqB,
                                    const PartialAmps& amp)
{
    return WaveImageUsing(WidestVectorSet(), durationMs, volume, freqA, freqB, amp);
}

std::vector<std::uint8_t> WaveImageUsing(VectorSet set, std::int32_t durationMs, std::uint8_t volume, double freqA,
                                         double freqB, const PartialAmps& amp)
{
    const std::int32_t sampleCount = SampleCount(durationMs);
    std::vector<std::uint8_t> image = Header(sampleCount);
    image.resize(WaveHeaderSize + sampleCount);
    Samples(std::min(set, WidestVectorSet()), image.data() + WaveHeaderSize, sampleCount, volume, freqA, freqB, amp);
    return image;
}

std::vector<std::uint8_t> WaveImagePlain(std::int32_t durationMs, std::uint8_t volume, double freqA, double freqB,
                                         const PartialAmps& amp)
{
    const std::int32_t sampleCount = SampleCount(durationMs);
    std::vector<std::uint8_t> image = Header(sampleCount);
    for (std::int32_t n = 0; n < sampleCount; ++n)
        image.push_back(PlainSample(n, volume, freqA, freqB, amp));
    return image;
}

} // namespace tonavik
