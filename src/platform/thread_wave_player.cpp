// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/thread_wave_player.h"

#include <QLoggingCategory>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace tonavik {
namespace {

Q_LOGGING_CATEGORY(lcSound, "tonavik.sound", QtWarningMsg)

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Room for opening the device and for the last buffer to be heard.
constexpr auto Margin = 2s;

std::uint32_t readLe(const std::vector<std::uint8_t>& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

// The sound's length from the image's header; nothing for an image a device must not be given.
std::optional<Clock::duration> soundLength(const std::vector<std::uint8_t>& image)
{
    const auto tag = [&](std::size_t at, const char* name) { return std::memcmp(image.data() + at, name, 4) == 0; };
    if (image.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE"))
        return {};
    std::uint32_t byteRate = 0;
    std::uint32_t blockAlign = 0;
    for (std::size_t at = 12; at + 8 <= image.size();) {
        const std::size_t size = readLe(image, at + 4, 4);
        const std::size_t body = at + 8;
        if (size > image.size() - body)
            return {};
        if (tag(at, "fmt ")) {
            if (size < 16)
                return {};
            const auto format = readLe(image, body, 2);
            const auto channels = readLe(image, body + 2, 2);
            const auto bits = readLe(image, body + 14, 2);
            byteRate = readLe(image, body + 8, 4);
            blockAlign = readLe(image, body + 12, 2);
            if (format != 1 || channels < 1 || (bits != 8 && bits != 16) || blockAlign != channels * bits / 8 ||
                byteRate != readLe(image, body + 4, 4) * blockAlign || byteRate == 0)
                return {};
        } else if (tag(at, "data")) {
            if (byteRate == 0 || size < blockAlign)
                return {};
            return std::chrono::microseconds(std::uint64_t(size) * 1000000 / byteRate);
        }
        at = body + size + (size & 1);
    }
    return {};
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
