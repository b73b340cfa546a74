// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/wave_header.h"

#include <cstring>

namespace tonavik {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Locates the PCM samples of a RIFF/WAVE image without copying them. ParseWaveImage walks the
// chunks until it has both a format and a data chunk, then soundOf validates the format fields and
// cuts the sample view. The byte readers check no bounds, so their callers must first establish
// that the bytes exist. The image has to outlive the returned sound.
struct Chunk {
    std::size_t body = 0;
    std::size_t size = 0;
};

std::uint32_t readLe(Bytes bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

bool hasTag(Bytes bytes, std::size_t at, const char* tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

std::optional<WaveSound> soundOf(Bytes image, Chunk fmt, Chunk data)
{
    // The fields read below end at body + 16.
    if (fmt.size < 16)
        return {};
    const auto tag = readLe(image, fmt.body, 2);
    const auto channels = readLe(image, fmt.body + 2, 2);
    const auto rate = readLe(image, fmt.body + 4, 4);
    const auto blockAlign = readLe(image, fmt.body + 12, 2);
    const auto bits = readLe(image, fmt.body + 14, 2);
    if (tag != 1 || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
        return {};
    // With at least one channel and 8 bits, a matching blockAlign is never zero, so the division
    // below is sound.
    if ((bits != 8 && bits != 16) || blockAlign != channels * bits / 8)
        return {};
    return WaveSound{static_cast<std::uint16_t>(channels), rate, static_cast<std::uint16_t>(bits),
                     image.subspan(data.body, data.size / blockAlign * blockAlign)};
}

} // namespace

std::optional<WaveSound> ParseWaveImage(std::span<const std::uint8_t> image)
{
    if (image.size() < 12 || !hasTag(image, 0, "RIFF") || !hasTag(image, 8, "WAVE"))
        return {};
    std::optional<Chunk> fmt;
    std::optional<Chunk> data;
    for (std::size_t at = 12; at + 8 <= image.size() && !(fmt && data);) {
        const Chunk chunk{at + 8, readLe(image, at + 4, 4)};
        // The loop condition keeps body within the image, so this subtraction cannot wrap.
        if (chunk.size > image.size() - chunk.body)
            return {};
        if (hasTag(image, at, "fmt "))
            fmt = chunk;
        else if (hasTag(image, at, "data"))
            data = chunk;
        // Chunks start at even offsets: a size of 5 advances by 6.
        at = chunk.body + chunk.size + (chunk.size & 1);
    }
    if (!fmt || !data)
        return {};
    return soundOf(image, *fmt, *data);
}

} // namespace tonavik
