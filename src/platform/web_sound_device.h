// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound_device.h"

#include <memory>

namespace tonavik {

class InputHoldBack;

// WebAudio at the image's own rate, so that the browser resamples nothing. A sound has been heard
// when WebAudio says it has ended or the context's own clock has passed its length: the output may
// come up long after the sound is handed over, and only the context knows when it plays. A context
// that has not played a sound by its deadline (no output, or one taken away) loses that sound, is
// asked to resume, and counts as no device until it runs again.
class WebSoundDevice : public SoundDevice {
public:
    WebSoundDevice();
    ~WebSoundDevice() override;

    bool start(const std::vector<std::uint8_t>& image, const WaveSound& sound, Clock::time_point deadline) override;
    // Where a modal box already waits below (the page allows one wait at a time), it returns at
    // once, and the pupil's input and the timers wait instead, until the sound has been heard.
    bool waitUntil(Clock::time_point deadline) override;

private:
    class HeldOpen;
    std::unique_ptr<HeldOpen> m_heldOpen;
};

// Whether the program may wait here for the browser (Asyncify): not on top of a wait under way, such
// as a modal box's.
bool MayWaitForBrowser();

} // namespace tonavik
