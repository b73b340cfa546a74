// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_wave_player.h"

#include "core/sound/wave_header.h"
#include "platform/sound_worker.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tonavik {
namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;
using namespace std::chrono_literals;
using sound::GiveUp;
using sound::Outcome;
using sound::Report;
using sound::Request;

int msSince(Clock::time_point start)
{
    return static_cast<int>(std::chrono::duration_cast<Ms>(Clock::now() - start).count());
}

int msUntil(Clock::time_point deadline, int longest = INT_MAX)
{
    const auto left = std::chrono::duration_cast<Ms>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, longest));
}

const char* describe(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Played:
        return "played";
    case Outcome::NoDevice:
        return "no device";
    case Outcome::OpenedLate:
        return "the device opened too late; dropped";
    case Outcome::Overdue:
        return "the device stopped taking the sound; the rest was dropped";
    case Outcome::NoThread:
        return "the sound worker could not start its thread; no sound";
    }
    return "";
}

// Workers that were ended but had not died yet, held inside a driver: reaped when they have, and
// never signalled again.
std::vector<pid_t> unreaped;

void reapWhatHasEnded()
{
    std::erase_if(unreaped, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The worker process, its socket, and the one request it may be busy with.
class Worker {
public:
    enum class Wait { Done, Ended, TimedOut };

    explicit Worker(sound::StartedWorker started) : m_pid(started.pid), m_socket(started.socket) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Ends it at once, and the commands its ALSA started with it: after a sound they have ended
    // anyway, and a stuck one would never end by itself. Its group is signalled only here, while
    // the worker is not reaped, so the number still names it, even if it has died.
    ~Worker()
    {
        ::kill(-m_pid, SIGKILL);
        ::close(m_socket);
        // A process held inside a driver dies only once it leaves it; the program does not wait.
        for (int i = 0; i < 20; ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) != 0)
                return;
            std::this_thread::sleep_for(5ms);
        }
        unreaped.push_back(m_pid);
    }

    // Gives it the sound, or says why that failed.
    bool handOver(const WaveSound& sound, Clock::time_point deadline)
    {
        const Request request{std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count(),
                              sound.channels, sound.bits, sound.rate, sound.samples.size()};
        if (!sendWhole(&request, sizeof request, deadline))
            return false;
        for (std::size_t at = 0; at < sound.samples.size(); at += sound::ChunkBytes)
            if (!sendWhole(sound.samples.data() + at, std::min(sound::ChunkBytes, sound.samples.size() - at), deadline))
                return false;
        m_busy = true;
        m_opened = false;
        m_since = Clock::now();
        return true;
    }

    // Takes the worker's reports until its request is done, the worker has ended, or `until` has
    // passed.
    Wait await(Clock::time_point until)
    {
        while (m_busy && !m_ended) {
            pollfd ready{m_socket, POLLIN, 0};
            const int count = ::poll(&ready, 1, msUntil(until, 1000));
            if (count == 0 && Clock::now() >= until)
                return Wait::TimedOut;
            if (count > 0)
                takeReport();
        }
        return m_ended ? Wait::Ended : Wait::Done;
    }

    // What it has said since it was last asked, without waiting.
    void takeReports()
    {
        for (pollfd ready{m_socket, POLLIN, 0}; !m_ended && ::poll(&ready, 1, 0) > 0;)
            takeReport();
    }

    bool isBusy() const { return m_busy; }
    bool hasOpened() const { return m_opened; }
    bool hasEnded() const { return m_ended; }
    Clock::duration busyFor() const { return Clock::now() - m_since; }

private:
    bool sendWhole(const void* bytes, std::size_t size, Clock::time_point deadline)
    {
        msghdr message{};
        iovec part{const_cast<void*>(bytes), size};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        // However the socket answers, the sound's bound holds: it may say it has room and then
        // take nothing.
        for (;;) {
            if (::sendmsg(m_socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(size))
                return true;
            if (errno != EAGAIN && errno != EINTR)
                return false;
            pollfd room{m_socket, POLLOUT, 0};
            if (Clock::now() >= deadline || ::poll(&room, 1, msUntil(deadline)) == 0) {
                errno = ETIMEDOUT;
                return false;
            }
        }
    }

    void takeReport()
    {
        Report report;
        const auto got = ::recv(m_socket, &report, sizeof report, MSG_DONTWAIT);
        if (got == static_cast<ssize_t>(sizeof report)) {
            if (report.done)
                qCInfo(lcSound, "%s after %d ms", describe(report.outcome), report.ms);
            else
                qCInfo(lcSound, "opened after %d ms", report.ms);
            m_opened = m_opened || !report.done;
            m_busy = !report.done;
        } else if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            m_ended = true;
        }
    }

    pid_t m_pid;
    int m_socket;
    bool m_busy = false;
    bool m_opened = false;
    bool m_ended = false;
    Clock::time_point m_since;
};

// The worker gives its device up after GiveUp; one still busy after that is stuck inside a call
// for good, and only a new worker can play again.
class AlsaSoundDevice : public SoundDevice {
public:
    bool start(const std::vector<std::uint8_t>&, const WaveSound& sound, Clock::time_point deadline) override
    {
        reapWhatHasEnded();
        if (m_worker)
            m_worker->takeReports(); // the end of a playback that was given up on, or of the worker
        if (m_worker && m_worker->hasEnded()) {
            qCInfo(lcSound, "the sound worker had ended; a new one is started");
            m_worker.reset();
        }
        m_attemptsLeft = 2;
        if (!handOver(sound, deadline))
            return false;
        m_sound = sound;
        return true;
    }

    bool waitUntil(Clock::time_point deadline) override
    {
        const auto start = Clock::now();
        if (m_worker && m_worker->isBusy() && m_worker->busyFor() >= GiveUp) {
            qCInfo(
                lcSound, "a playback stuck for %lld s is ended; the device is asked again",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(m_worker->busyFor()).count()));
            m_worker.reset();
        }
        while (m_worker) {
            switch (m_worker->await(deadline)) {
            case Worker::Wait::Done:
                m_sound.reset();
                return true;
            case Worker::Wait::TimedOut:
                m_sound.reset();
                return false;
            case Worker::Wait::Ended:
                if (m_worker->hasOpened()) {
                    qCInfo(lcSound, "the sound worker ended during the sound; the rest was lost");
                    m_worker.reset();
                    break;
                }
                qCInfo(lcSound, "the sound worker ended before the device opened");
                m_worker.reset();
                // It has played nothing: a new one tries once more, within the same bound.
                if (m_sound && !handOver(*m_sound, deadline))
                    qCInfo(lcSound, "no sound after %d ms", msSince(start));
            }
        }
        m_sound.reset();
        return true;
    }

private:
    // Gives the sound to a worker, starting one where none runs; false once none has taken it.
    bool handOver(const WaveSound& sound, Clock::time_point deadline)
    {
        while (m_attemptsLeft > 0 && Clock::now() < deadline) {
            --m_attemptsLeft;
            if (!m_worker) {
                auto started = sound::StartSoundWorker();
                if (!started) {
                    qCInfo(lcSound, "no sound worker could be started (%s)", std::strerror(errno));
                    continue;
                }
                m_worker = std::make_unique<Worker>(*started);
            }
            if (m_worker->handOver(sound, deadline))
                return true;
            qCInfo(lcSound, "the hand-over to the sound worker failed (%s)", std::strerror(errno));
            m_worker.reset();
        }
        return false;
    }

    std::unique_ptr<Worker> m_worker;
    int m_attemptsLeft = 0;
    // The sound just started, while its own wait lasts, for a worker that ends before it opened.
    std::optional<WaveSound> m_sound;
};

} // namespace

AlsaWavePlayer::AlsaWavePlayer() : BoundedWavePlayer(std::make_unique<AlsaSoundDevice>()) {}

} // namespace tonavik
