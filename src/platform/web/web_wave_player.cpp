// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_wave_player.h"

#include <QLoggingCategory>

#include <emscripten.h>

#include <optional>

#include "core/sound/wave_header.h"
#include "platform/input_hold_back.h"

Q_LOGGING_CATEGORY(lcWebSound, "tonavik.sound", QtWarningMsg)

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
    const std::optional<WaveSound> sound = ParseWaveImage(image);
    if (!sound) {
        qCDebug(lcWebSound) << "not a sound this player reads; no sound";
        return;
    }
    const InputHoldBack hold;
    waitForAudio();
    const int frames = static_cast<int>(sound->frameCount());
    const int rate = static_cast<int>(sound->rate);
    if (!playPcm(sound->samples.data(), frames, sound->channels, sound->bits, rate))
        qCDebug(lcWebSound) << "no audio context at" << rate << "Hz; no sound";
    else
        qCDebug(lcWebSound) << "played" << frames << "frames at" << rate << "Hz";
}

} // namespace tonavik
