// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/thread_wave_player.h"

#include "core/sound/wave_header.h"

#include <QLoggingCategory>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tonavik {
namespace {

Q_LOGGING_CATEGORY(lcSound, "tonavik.sound", QtWarningMsg)

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Margin = SoundMargin;

// The sound's length from the image's header; nothing for an image a device must not be given.
std::optional<Clock::duration> soundLength(const std::vector<std::uint8_t>& image)
{
    const auto sound = ParseWaveImage(image);
    if (!sound || sound->frameCount() == 0)
        return {};
    return std::chrono::microseconds(std::uint64_t(sound->frameCount()) * 1000000 / sound->rate);
}

} // namespace

// Shared by the caller and the thread that plays, which may outlive the player when it is stuck.
struct ThreadWavePlayer::Playback {
    std::vector<std::uint8_t> image;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;

    bool isDone()
    {
        std::lock_guard lock(mutex);
        return done;
    }
};

ThreadWavePlayer::ThreadWavePlayer(Device device) : m_device(std::move(device)) {}

// A stuck call is left to end with the process.
ThreadWavePlayer::~ThreadWavePlayer() = default;

void ThreadWavePlayer::play(const std::vector<std::uint8_t>& image)
{
    const auto start = Clock::now();
    const auto length = soundLength(image);
    if (!length) {
        qCInfo(lcSound, "not a sound that can be played");
        return;
    }
    if (m_stuck && !m_stuck->isDone()) {
        qCInfo(lcSound, "skipped while a playback is stuck");
        return;
    }
    m_stuck.reset();

    auto playback = std::make_shared<Playback>();
    playback->image = image;
    std::thread([playback, device = m_device] {
        const bool played = device(playback->image);
        if (!played)
            qCInfo(lcSound, "no device");
        std::lock_guard lock(playback->mutex);
        playback->done = true;
        playback->ended.notify_all();
    }).detach();

    std::unique_lock lock(playback->mutex);
    if (!playback->ended.wait_until(lock, start + *length + Margin, [&] { return playback->done; })) {
        qCInfo(lcSound, "gave up after %lld ms",
               static_cast<long long>(
                   std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()));
        m_stuck = playback;
    }
}

} // namespace tonavik
