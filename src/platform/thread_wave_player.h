// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wave_player.h"

#include <functional>
#include <memory>

namespace tonavik {

// Plays through a device call that blocks until the sound has been heard (winmm's PlaySoundA), run
// on a thread of its own so that a device that stops answering holds the caller once, for the
// sound's length and a margin at most. While that call is stuck, further sounds return at once,
// silently; once it returns, the device is asked again. The device call returns false where there
// is no device.
class ThreadWavePlayer : public WavePlayer {
public:
    using Device = std::function<bool(const std::vector<std::uint8_t>& image)>;

    explicit ThreadWavePlayer(Device device);
    ~ThreadWavePlayer() override;
    ThreadWavePlayer(const ThreadWavePlayer&) = delete;
    ThreadWavePlayer& operator=(const ThreadWavePlayer&) = delete;

    void play(const std::vector<std::uint8_t>& image) override;

private:
    struct Playback;
    Device m_device;
    std::shared_ptr<Playback> m_stuck;
};

} // namespace tonavik
