// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_wave_player.h"

#include <emscripten.h>

#include <memory>

#include "platform/input_hold_back.h"
#include "platform/web_sound_device.h"

// The block below is JavaScript.
// clang-format off
// The page makes tonavikAudioContext in the pupil's first click; before it there is no sound to
// be had, so the sound waits for it, as the greeting must.
EM_ASYNC_JS(void, waitForAudio, (), {
    while (!globalThis.tonavikAudioContext)
        await new Promise(resolve => setTimeout(resolve, 50));
});
// clang-format on

namespace tonavik {

WebWavePlayer::WebWavePlayer() : m_player(std::make_unique<WebSoundDevice>()) {}

void WebWavePlayer::play(const std::vector<std::uint8_t>& image)
{
    // Inside a modal box's wait the device holds the input itself, for as long as the sound lasts.
    if (!MayWaitForBrowser()) {
        m_player.play(image);
        return;
    }
    const InputHoldBack hold;
    waitForAudio();
    m_player.play(image);
}

} // namespace tonavik
