// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_wave_player.h"

#include <QLoggingCategory>

#include <emscripten.h>

#include <cstddef>
#include <optional>

#include "platform/input_hold_back.h"

Q_LOGGING_CATEGORY(lcWebSound, "tonavik.sound", QtWarningMsg)

namespace {

struct Pcm {
    const std::uint8_t* samples = nullptr;
    int frames = 0;
    int channels = 0;
    int bits = 0;
    int rate = 0;
};

std::uint32_t readLe(const std::vector<std::uint8_t>& image, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | image[at + static_cast<std::size_t>(i)];
    return value;
}

bool hasTag(const std::vector<std::uint8_t>& image, std::size_t at, const char* tag)
{
    return at + 4 <= image.size() && std::equal(tag, tag + 4, image.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<Pcm> readPcm(const std::vector<std::uint8_t>& image)
{
    if (!hasTag(image, 0, "RIFF") || !hasTag(image, 8, "WAVE"))
        return {};
    std::size_t fmt = 0, data = 0, dataSize = 0;
    for (std::size_t at = 12; at + 8 <= image.size() && !(fmt && data);) {
        const std::size_t body = at + 8, size = readLe(image, at + 4, 4);
        if (size > image.size() - body)
            return {};
        if (hasTag(image, at, "fmt ") && size >= 16)
            fmt = body;
        else if (hasTag(image, at, "data"))
            data = body, dataSize = size;
        at = body + size + (size & 1);
    }
    if (!fmt || !data || readLe(image, fmt, 2) != 1)
        return {};
    Pcm pcm;
    pcm.channels = static_cast<int>(readLe(image, fmt + 2, 2));
    pcm.rate = static_cast<int>(readLe(image, fmt + 4, 4));
    pcm.bits = static_cast<int>(readLe(image, fmt + 14, 2));
    if (pcm.channels < 1 || pcm.channels > 8 || pcm.rate < 3000 || pcm.rate > 384000 ||
        (pcm.bits != 8 && pcm.bits != 16))
        return {};
    pcm.samples = image.data() + data;
    pcm.frames = static_cast<int>(dataSize / static_cast<std::size_t>(pcm.channels * pcm.bits / 8));
    return pcm;
}

} // namespace

// The blocks below are JavaScript.
// clang-format off
// The page makes tonavikAudioContext in the pupil's first click; before it there is no sound to
// be had, so the sound waits for it, as the greeting must.
EM_ASYNC_JS(int, waitForAudio, (), {
    while (!globalThis.tonavikAudioContext)
        await new Promise(resolve => setTimeout(resolve, 50));
    return 1;
});

// Exact samples: 8-bit and 16-bit values are exact in a float, and the context runs at the
// image's rate, so nothing is resampled. Resolves when the sound has ended, or a little after its
// length where the browser never says so.
EM_ASYNC_JS(int, playPcm, (const std::uint8_t* samples, int frames, int channels, int bits, int rate), {
    let context = globalThis.tonavikAudioContext;
    if (context.sampleRate != rate) {
        try {
            context.close();
            context = globalThis.tonavikAudioContext = new AudioContext({ sampleRate: rate });
        } catch (e) {
            return 0;
        }
    }
    if (context.state == "suspended")
        context.resume();
    const buffer = context.createBuffer(channels, frames, rate);
    for (let c = 0; c < channels; ++c) {
        const out = buffer.getChannelData(c);
        for (let i = 0; i < frames; ++i) {
            const at = samples + (i * channels + c) * (bits / 8);
            out[i] = bits == 8 ? (HEAPU8[at] - 128) / 128 : ((HEAPU8[at] | HEAPU8[at + 1] << 8) << 16 >> 16) / 32768;
        }
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    const ended = new Promise(resolve => { source.onended = resolve; });
    const bound = new Promise(resolve => setTimeout(resolve, frames / rate * 1000 + 500));
    source.start();
    await Promise.race([ended, bound]);
    source.disconnect();
    return 1;
});
// clang-format on

namespace tonavik {

void WebWavePlayer::play(const std::vector<std::uint8_t>& image)
{
    const std::optional<Pcm> pcm = readPcm(image);
    if (!pcm) {
        qCDebug(lcWebSound) << "not a sound this player reads; no sound";
        return;
    }
    const InputHoldBack hold;
    waitForAudio();
    if (!playPcm(pcm->samples, pcm->frames, pcm->channels, pcm->bits, pcm->rate))
        qCDebug(lcWebSound) << "no audio context at" << pcm->rate << "Hz; no sound";
    else
        qCDebug(lcWebSound) << "played" << pcm->frames << "frames at" << pcm->rate << "Hz";
}

} // namespace tonavik
