// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/wave_image.h"

#include <algorithm>

#include "core/sound/plain_formula.h"
#include "core/sound/vector_synthesis.h"

namespace tonavik {

namespace {

// Builds a complete 8-bit mono RIFF/WAVE image in memory: the header, then one byte per sample.
// The duration becomes a sample count, the header is written into a vector already sized for the
// samples, and a synthesis routine fills the bytes after the header in place. The vector and the
// plain route share the count and the header, so for equal arguments their images can differ only
// in sample bytes.
std::int32_t sampleCountOf(std::int32_t durationMs)
{
    // 32-bit arithmetic as the format was always computed: the product wraps, never traps.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(durationMs) * static_cast<std::uint32_t>(SampleRate));
    // 100 ms gives 2205000 / 1000 = 2205 samples. From 97392 ms the product passes 2^31 - 1 and
    // first wraps to a negative number, which ends here as 0: a header without samples.
    return std::max(product / 1000, 0);
}

void putTag(std::vector<std::uint8_t>& image, const char (&tag)[5])
{
    // The array's fifth character is the terminating zero, which must stay out of the image.
    image.insert(image.end(), tag, tag + 4);
}

void putU16(std::vector<std::uint8_t>& image, std::uint16_t value)
{
    image.push_back(static_cast<std::uint8_t>(value));
    image.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& image, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        image.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The header, and room after it for the samples.
std::vector<std::uint8_t> imageWithHeader(std::int32_t sampleCount)
{
    const auto n = static_cast<std::uint32_t>(sampleCount);
    std::vector<std::uint8_t> image;
    image.reserve(WaveHeaderSize + n);
    putTag(image, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: 46 - 8 = 38, plus the samples.
    putU32(image, 38 + n);
    putTag(image, "WAVE");
    putTag(image, "fmt ");
    // 18 and not 16, because the extension size written last, a zero, belongs to the chunk. With
    // it the header is 12 + 8 + 18 + 8 = 46 bytes, which must stay equal to WaveHeaderSize.
    putU32(image, 18);
    putU16(image, 1); // PCM
    putU16(image, 1); // mono
    putU32(image, SampleRate);
    putU32(image, SampleRate); // bytes per second at one byte per block
    putU16(image, 1);
    putU16(image, 8);
    putU16(image, 0);
    putTag(image, "data");
    putU32(image, n);
    image.resize(WaveHeaderSize + n);
    return image;
}

} // namespace

VectorSet WidestVectorSet()
{
#if defined(__x86_64__)
    // Asked widest first, since a processor with AVX-512F has AVX2 too. SSE2 needs no question: it
    // is part of x86-64.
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
    const std::int32_t sampleCount = sampleCountOf(durationMs);
    std::vector<std::uint8_t> image = imageWithHeader(sampleCount);
    // The minimum relies on VectorSet being declared narrowest first: Avx512 asked for on an AVX2
    // machine becomes Avx2.
    VectorSamples(std::min(set, WidestVectorSet()), image.data() + WaveHeaderSize, sampleCount, volume, freqA, freqB,
                  amp);
    return image;
}

std::vector<std::uint8_t> WaveImagePlain(std::int32_t durationMs, std::uint8_t volume, double freqA, double freqB,
                                         const PartialAmps& amp)
{
    const std::int32_t sampleCount = sampleCountOf(durationMs);
    std::vector<std::uint8_t> image = imageWithHeader(sampleCount);
    PlainSamples(image.data() + WaveHeaderSize, sampleCount, volume, freqA, freqB, amp);
    return image;
}

} // namespace tonavik
