// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/thread_wave_player.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace tonavik {
namespace {

// Shared by the device and the thread that plays, which outlives the player when it is stuck.
struct Playback {
    // The thread's own copy, as a stuck device call may still read it after the caller's image is
    // gone.
    std::vector<std::uint8_t> image;
    std::mutex mutex;
    std::condition_variable ended;
    // Guarded by mutex; set once the device call has returned, even if it refused the sound, so a
    // missing device ends the wait early.
    bool done = false;
};

class ThreadSoundDevice : public SoundDevice {
public:
    explicit ThreadSoundDevice(ThreadWavePlayer::Device call) : m_call(std::move(call)) {}

    bool start(const std::vector<std::uint8_t>& image, const WaveSound&, Clock::time_point) override
    {
        auto playback = std::make_shared<Playback>();
        playback->image = image;
        try {
            // Captures a share of the playback and a copy of the call, never this, so the detached
            // thread can outlive the device object.
            std::thread([playback, call = m_call] {
                const bool played = call(playback->image);
                if (!played)
                    qCInfo(lcSound, "no device");
                std::lock_guard lock(playback->mutex);
                playback->done = true;
                playback->ended.notify_all();
            }).detach();
        } catch (const std::system_error& error) {
            qCInfo(lcSound, "no thread to play on (%s)", error.what());
            return false;
        }
        m_playback = std::move(playback);
        return true;
    }

    // False means the deadline passed first; the playback is then kept, so a later call can wait
    // for it again.
    bool waitUntil(Clock::time_point deadline) override
    {
        if (!m_playback)
            return true;
        std::unique_lock lock(m_playback->mutex);
        if (!m_playback->ended.wait_until(lock, deadline, [this] { return m_playback->done; }))
            return false;
        // Unlocked before the reset, which may drop the last share and destroy the mutex that lock
        // would still hold.
        lock.unlock();
        m_playback.reset();
        return true;
    }

private:
    ThreadWavePlayer::Device m_call;
    std::shared_ptr<Playback> m_playback;
};

} // namespace

ThreadWavePlayer::ThreadWavePlayer(Device device)
    : BoundedWavePlayer(std::make_unique<ThreadSoundDevice>(std::move(device)))
{
}

} // namespace tonavik
