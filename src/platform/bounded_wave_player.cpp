// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bounded_wave_player.h"

namespace tonavik {

// Plays a wave image and blocks until the device is done or the deadline passes. play parses the
// image, lets m_state decide how long to wait for an earlier playback, then starts the new one. A
// sound whose own wait runs out leaves Busy; if the next one waits in vain too, that becomes
// Stuck.
Q_LOGGING_CATEGORY(lcSound, "tonavik.sound", QtWarningMsg)

namespace {

using Clock = SoundDevice::Clock;

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace

BoundedWavePlayer::BoundedWavePlayer(std::unique_ptr<SoundDevice> device) : m_device(std::move(device)) {}

BoundedWavePlayer::~BoundedWavePlayer() = default;

void BoundedWavePlayer::play(const std::vector<std::uint8_t>& image)
{
    const auto start = Clock::now();
    const auto sound = ParseWaveImage(image);
    if (!sound || sound->frameCount() == 0) {
        qCInfo(lcSound, "not a sound that can be played");
        return;
    }
    // Multiplied in 64 bits before dividing, to keep fractions of a second: 11025 frames at 22050
    // give 500000 microseconds.
    const auto length = std::chrono::microseconds(std::uint64_t(sound->frameCount()) * 1000000 / sound->rate);
    const auto deadline = start + length + SoundMargin;
    if (m_state == State::Stuck) {
        // start has already passed, so this asks the device without waiting.
        if (!m_device->waitUntil(start)) {
            qCInfo(lcSound, "skipped while a playback is stuck");
            return; // silent, as with no device
        }
        qCInfo(lcSound, "the device is free again");
    } else if (m_state == State::Busy) {
        if (!m_device->waitUntil(deadline)) {
            qCInfo(lcSound, "skipped after waiting %lld ms for the device; it counts as stuck", msSince(start));
            m_state = State::Stuck;
            return;
        }
        qCInfo(lcSound, "the device was free after %lld ms", msSince(start));
    }
    // A failed start below leaves this state, so the next sound tries the device directly.
    m_state = State::Free;
    if (!m_device->start(image, *sound, deadline)) {
        qCInfo(lcSound, "no sound after %lld ms", msSince(start));
        return;
    }
    if (!m_device->waitUntil(deadline)) {
        qCInfo(lcSound, "gave up after %lld ms", msSince(start));
        m_state = State::Busy;
    }
}

} // namespace tonavik
