// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound_device.h"
#include "platform/wave_player.h"

#include <QLoggingCategory>

#include <memory>

namespace tonavik {

// What became of each sound: off unless asked for (QT_LOGGING_RULES="tonavik.sound=true").
Q_DECLARE_LOGGING_CATEGORY(lcSound)

// Plays through a device and waits until the sound has been heard, but never longer than its length
// and SoundMargin. A later sound waits, within its own bound, for a device still busy with an
// earlier one and plays as soon as it is free, so a sequence after a stall is heard whole, late.
// Once a sound has waited its whole bound in vain, the device counts as stuck: later sounds return
// at once, silently, until it is free, so a stuck device holds the caller twice at most.
class BoundedWavePlayer : public WavePlayer {
public:
    explicit BoundedWavePlayer(std::unique_ptr<SoundDevice> device);
    ~BoundedWavePlayer() override;
    BoundedWavePlayer(const BoundedWavePlayer&) = delete;
    BoundedWavePlayer& operator=(const BoundedWavePlayer&) = delete;

    void play(const std::vector<std::uint8_t>& image) override;

private:
    enum class State { Free, Busy, Stuck };
    std::unique_ptr<SoundDevice> m_device;
    State m_state = State::Free;
};

} // namespace tonavik
