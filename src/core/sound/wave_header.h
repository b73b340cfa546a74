// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tonavik {

// The PCM sound of a RIFF/WAVE image: 8-bit unsigned or 16-bit signed little-endian samples,
// interleaved, whole frames only. The samples are a view into the image.
struct WaveSound {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::span<const std::uint8_t> samples;

    std::size_t frameBytes() const { return std::size_t(channels) * bits / 8; }
    std::size_t frameCount() const { return samples.size() / frameBytes(); }
};

// The sound of an image that every player can hand to its device as it is: PCM, 8 or 16 bits,
// 1 to 8 channels, 1000 to 384000 frames per second. Chunks may come in any order; a chunk that
// runs past the image's end makes it no image.
std::optional<WaveSound> ParseWaveImage(std::span<const std::uint8_t> image);

} // namespace tonavik
