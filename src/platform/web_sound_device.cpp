// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_sound_device.h"

#include <QObject>
#include <QTimerEvent>

#include <emscripten.h>

#include <optional>

#include "platform/input_hold_back.h"

// The blocks below are JavaScript.
// clang-format off
// Exact samples: 8-bit and 16-bit values are exact in a float, and the context runs at the
// image's rate. The sound before, if still there, is taken away: it has been given up.
EM_JS(int, startPcm, (const std::uint8_t* samples, int frames, int channels, int bits, int rate), {
    let context = globalThis.tonavikAudioContext;
    if (!context)
        return 0;
    if (context.sampleRate != rate) {
        try {
            context.close();
            context = globalThis.tonavikAudioContext = new AudioContext({ sampleRate: rate });
        } catch (e) {
            return 0;
        }
    }
    const before = globalThis.tonavikSound;
    if (before && !before.over) {
        before.over = true;
        try { before.source.stop(); } catch (e) {}
        before.source.disconnect();
    }
    // Suspended (no output yet, a hidden tab) or interrupted (a call, a locked iPad): asked again.
    if (context.state != "running")
        context.resume().catch(() => {});
    if (globalThis.tonavikAudioStalled && context.state != "running")
        return 0;
    globalThis.tonavikAudioStalled = false;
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
    const sound = { context, source, begin: context.currentTime, length: frames / rate, over: false, wake: null };
    source.onended = () => {
        sound.over = true;
        if (sound.wake)
            sound.wake();
    };
    source.start();
    globalThis.tonavikSound = sound;
    return 1;
});

EM_JS(int, soundHeard, (), {
    const sound = globalThis.tonavikSound;
    return !sound || sound.over || sound.context.currentTime >= sound.begin + sound.length ? 1 : 0;
});

// Until the sound has been heard, or MS milliseconds have gone.
EM_ASYNC_JS(void, waitForSound, (double ms), {
    const sound = globalThis.tonavikSound;
    const until = performance.now() + ms;
    const heard = () => sound.over || sound.context.currentTime >= sound.begin + sound.length;
    while (!heard() && performance.now() < until) {
        // The context's clock is looked at now and then: where it runs, it says so before ended.
        await new Promise(resolve => {
            sound.wake = resolve;
            setTimeout(resolve, Math.max(1, Math.min(50, until - performance.now())));
        });
    }
    sound.wake = null;
});

// Not heard by its deadline: the sound is lost, so that it cannot sound over the next, and a
// context that does not run counts as no device until it does.
EM_JS(void, giveUpSound, (), {
    const sound = globalThis.tonavikSound;
    if (!sound || sound.over)
        return;
    sound.over = true;
    try { sound.source.stop(); } catch (e) {}
    sound.source.disconnect();
    if (sound.context.state != "running") {
        globalThis.tonavikAudioStalled = true;
        sound.context.resume().catch(() => {});
    }
});
// Asyncify keeps the suspended stack's data from the first unwind until the last rewind: while it
// does, whatever runs now was called on top of a wait, and a second would break the first.
EM_JS(int, waitUnderWay, (), {
    return Asyncify.currData ? 1 : 0;
});
// clang-format on

namespace tonavik {

namespace {

bool heardOrGivenUp(SoundDevice::Clock::time_point deadline)
{
    if (soundHeard())
        return true;
    if (SoundDevice::Clock::now() < deadline)
        return false;
    giveUpSound();
    return true;
}

} // namespace

bool MayWaitForBrowser()
{
    return waitUnderWay() == 0;
}

// Watches for the end of a sound that the thread could not wait for.
class WebSoundDevice::HeldOpen : public QObject {
public:
    explicit HeldOpen(Clock::time_point deadline) : m_deadline(deadline)
    {
        m_hold.emplace();
        m_hold->letTick(this);
        startTimer(20);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (!m_hold || !heardOrGivenUp(m_deadline))
            return;
        killTimer(event->timerId());
        m_hold.reset();
    }

private:
    Clock::time_point m_deadline;
    std::optional<InputHoldBack> m_hold;
};

WebSoundDevice::WebSoundDevice() = default;

WebSoundDevice::~WebSoundDevice() = default;

bool WebSoundDevice::start(const std::vector<std::uint8_t>&, const WaveSound& sound, Clock::time_point)
{
    m_heldOpen.reset();
    return startPcm(sound.samples.data(), static_cast<int>(sound.frameCount()), sound.channels, sound.bits,
                    static_cast<int>(sound.rate)) != 0;
}

bool WebSoundDevice::waitUntil(Clock::time_point deadline)
{
    if (soundHeard())
        return true;
    if (!MayWaitForBrowser()) {
        if (Clock::now() >= deadline) {
            giveUpSound();
            return false;
        }
        m_heldOpen = std::make_unique<HeldOpen>(deadline);
        return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left > 0)
        waitForSound(double(left));
    if (soundHeard())
        return true;
    giveUpSound();
    return false;
}

} // namespace tonavik
