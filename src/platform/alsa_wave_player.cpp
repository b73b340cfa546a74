// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_wave_player.h"

#include <QLoggingCategory>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tonavik {
namespace {

Q_LOGGING_CATEGORY(lcSound, "tonavik.sound", QtWarningMsg)

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;
using namespace std::chrono_literals;

// Room for opening the device and for the last buffer to be heard.
constexpr auto Margin = 2s;
// A sound server runs its cycles as short as the period we ask for, so short periods bring the
// first sample and the end of the drain sooner; the long buffer still rides out a busy machine.
// But PipeWire rounds the period down to a power of two: 20 ms gave 512-frame (10.7 ms) cycles, and
// on a busy machine a thread of its graph (ours too) then woke a cycle late now and then, and the
// cycle's sound was lost. 25 ms gives 1024 frames (21.3 ms), its own default, so we never make
// its cycles shorter than they are without us.
constexpr unsigned BufferUs = 250000;
constexpr unsigned PeriodUs = 25000;
// An open that fails only after this long met a server that hung, not one that is absent.
constexpr auto HungOpen = 1s;
// How long a stuck playback is waited for before a later sound asks the device afresh.
constexpr auto GiveUp = 60s;

// The worker is this very program, started again with this variable naming its parent.
const char WorkerVariable[] = "TONAVIK_SOUND_WORKER";
constexpr int WorkerFd = 3;

// Always 16-bit little-endian.
struct Clip {
    unsigned channels = 1;
    unsigned rate = 0;
    std::size_t frameBytes = 2;
    std::vector<std::uint8_t> frames; // whole frames only

    std::size_t frameCount() const { return frames.size() / frameBytes; }
    Clock::duration length() const { return std::chrono::microseconds(frameCount() * 1000000ULL / rate); }
};

struct Chunk {
    std::size_t body = 0;
    std::size_t size = 0;
};

using Bytes = std::vector<std::uint8_t>;

std::uint32_t readLe(const Bytes& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

bool hasTag(const Bytes& bytes, std::size_t at, const char* tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Every 8-bit sample v goes to the device as the 16-bit (v - 128) * 256, exactly: a sound
// server's own 8-bit path may end a stream with a burst near full negative scale.
Bytes widenedToS16(const Bytes& u8)
{
    Bytes s16(u8.size() * 2, 0);
    for (std::size_t i = 0; i < u8.size(); ++i)
        s16[2 * i + 1] = static_cast<std::uint8_t>(u8[i] ^ 0x80);
    return s16;
}

std::optional<Clip> makeClip(const Bytes& image, Chunk fmt, Chunk data)
{
    const auto tag = readLe(image, fmt.body, 2);
    const auto channels = readLe(image, fmt.body + 2, 2);
    const auto rate = readLe(image, fmt.body + 4, 4);
    const auto blockAlign = readLe(image, fmt.body + 12, 2);
    const auto bits = readLe(image, fmt.body + 14, 2);
    if (tag != 1 || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
        return {};
    if ((bits != 8 && bits != 16) || blockAlign != channels * bits / 8)
        return {};

    Clip clip;
    clip.channels = channels;
    clip.rate = rate;
    clip.frameBytes = channels * 2;
    const auto begin = image.begin() + static_cast<std::ptrdiff_t>(data.body);
    clip.frames.assign(begin, begin + static_cast<std::ptrdiff_t>(data.size / blockAlign * blockAlign));
    if (bits == 8)
        clip.frames = widenedToS16(clip.frames);
    return clip;
}

std::optional<Clip> parseWave(const Bytes& image)
{
    if (image.size() < 12 || !hasTag(image, 0, "RIFF") || !hasTag(image, 8, "WAVE"))
        return {};
    std::optional<Chunk> fmt;
    std::optional<Chunk> data;
    for (std::size_t at = 12; at + 8 <= image.size() && !(fmt && data);) {
        const Chunk chunk{at + 8, readLe(image, at + 4, 4)};
        if (chunk.size > image.size() - chunk.body)
            return {};
        if (hasTag(image, at, "fmt "))
            fmt = chunk;
        else if (hasTag(image, at, "data"))
            data = chunk;
        at = chunk.body + chunk.size + (chunk.size & 1);
    }
    if (!fmt || !data || fmt->size < 16)
        return {};
    return makeClip(image, *fmt, *data);
}

int msSince(Clock::time_point start)
{
    return static_cast<int>(std::chrono::duration_cast<Ms>(Clock::now() - start).count());
}

int msUntil(Clock::time_point deadline, int longest = INT_MAX)
{
    const auto left = std::chrono::duration_cast<Ms>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, longest));
}

// What the program and its worker say to each other, one message each, over a socket pair. Both
// read the same monotonic clock, so a deadline means the same moment on both sides.
struct Request {
    std::int64_t deadlineNs = 0;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint64_t bytes = 0; // of 16-bit frames, in the memory file that comes with the request
};

enum class Outcome : std::uint8_t { Played, NoDevice, OpenedLate, Overdue };

struct Report {
    bool done = false; // else the device has opened
    Outcome outcome = Outcome::Played;
    std::int32_t ms = 0; // since the worker took the request
};

// ---- the worker's side: the only code that calls ALSA

bool configure(snd_pcm_t* pcm, const Clip& clip)
{
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    unsigned bufferUs = BufferUs;
    unsigned periodUs = PeriodUs;
    snd_pcm_uframes_t bufferSize = 0;
    snd_pcm_uframes_t periodSize = 0;
    if (snd_pcm_hw_params_any(pcm, hw) < 0 || snd_pcm_hw_params_set_rate_resample(pcm, hw, 1) < 0 ||
        snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16_LE) < 0 ||
        snd_pcm_hw_params_set_channels(pcm, hw, clip.channels) < 0 ||
        snd_pcm_hw_params_set_rate(pcm, hw, clip.rate, 0) < 0 ||
        snd_pcm_hw_params_set_buffer_time_near(pcm, hw, &bufferUs, nullptr) < 0 ||
        snd_pcm_hw_params_set_period_time_near(pcm, hw, &periodUs, nullptr) < 0 || snd_pcm_hw_params(pcm, hw) < 0 ||
        snd_pcm_get_params(pcm, &bufferSize, &periodSize) < 0)
        return false;
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    return snd_pcm_sw_params_current(pcm, sw) == 0 &&
           snd_pcm_sw_params_set_start_threshold(pcm, sw, bufferSize / periodSize * periodSize) == 0 &&
           snd_pcm_sw_params_set_avail_min(pcm, sw, periodSize) == 0 && snd_pcm_sw_params(pcm, sw) == 0;
}

snd_pcm_t* openDefault()
{
    snd_pcm_t* pcm = nullptr;
    return snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0 ? pcm : nullptr;
}

// A client gives up on a server that hung after a while; the server is asked again, less and less
// often, until it answers either way. One that is gone answers at once.
snd_pcm_t* openAnswering(Clock::time_point start)
{
    auto tried = Clock::now();
    snd_pcm_t* pcm = openDefault();
    for (Ms pause = 250ms; !pcm && Clock::now() - tried >= HungOpen && Clock::now() - start < GiveUp;
         pause = std::min(pause * 2, Ms(8s))) {
        std::this_thread::sleep_for(pause);
        tried = Clock::now();
        pcm = openDefault();
    }
    return pcm;
}

// Plays the whole clip however late it opened. A device that stops taking it keeps what it has and
// is waited for until it has played that, so that the playback counts as stuck until then.
Outcome playOut(snd_pcm_t* pcm, const Clip& clip, Clock::time_point start)
{
    const auto due = Clock::now() + clip.length() + Margin;
    std::size_t done = 0;
    while (done < clip.frameCount() && Clock::now() < due) {
        const auto written = snd_pcm_writei(pcm, clip.frames.data() + done * clip.frameBytes, clip.frameCount() - done);
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (written == 0 || written == -EAGAIN)
            snd_pcm_wait(pcm, msUntil(due, 50));
        else if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
            return Outcome::NoDevice;
    }
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(pcm); // shorter than the start threshold
    // A non-blocking drain either finishes inside the call (sound servers) or leaves the stream
    // draining for us to watch (hardware).
    if (snd_pcm_drain(pcm) == -EAGAIN) {
        for (Ms pause = 10ms; snd_pcm_state(pcm) == SND_PCM_STATE_DRAINING && Clock::now() - start < GiveUp;) {
            std::this_thread::sleep_for(pause);
            if (Clock::now() >= due)
                pause = std::min(pause * 2, Ms(1s));
        }
    }
    return done == clip.frameCount() ? Outcome::Played : Outcome::Overdue;
}

Outcome serve(int socket, const Request& request, const Clip& clip, Clock::time_point start)
{
    snd_pcm_t* pcm = openAnswering(start);
    if (!pcm)
        return Outcome::NoDevice;
    const Report opened{false, Outcome::Played, msSince(start)};
    ::send(socket, &opened, sizeof opened, MSG_NOSIGNAL);
    Outcome outcome = Outcome::OpenedLate;
    if (Clock::now() < Clock::time_point(std::chrono::nanoseconds(request.deadlineNs)))
        outcome = configure(pcm, clip) ? playOut(pcm, clip, start) : Outcome::NoDevice;
    snd_pcm_close(pcm); // drops whatever a late stream still holds
    return outcome;
}

bool receive(int socket, Request& request, Clip& clip)
{
    iovec part{&request, sizeof request};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    if (::recvmsg(socket, &message, MSG_CMSG_CLOEXEC) != static_cast<ssize_t>(sizeof request))
        return false;
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
        return false;
    int memory = -1;
    std::memcpy(&memory, CMSG_DATA(header), sizeof memory);
    clip.channels = request.channels;
    clip.rate = request.rate;
    clip.frameBytes = request.channels * 2;
    clip.frames.resize(request.bytes);
    const bool read =
        ::pread(memory, clip.frames.data(), clip.frames.size(), 0) == static_cast<ssize_t>(clip.frames.size());
    ::close(memory);
    return read && clip.channels > 0 && clip.rate > 0;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// A command that ALSA pipes into and that stops reading ends the worker with SIGPIPE, quietly and
// before alsa-lib's file plug-in can assert on the data it could not write.
[[noreturn]] void runWorker(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(0);
    ::fcntl(WorkerFd, F_SETFD, FD_CLOEXEC); // the commands ALSA starts must not hold it open
    snd_lib_error_set_handler(ignoreAlsaError);
    for (;;) {
        Request request;
        Clip clip;
        if (!receive(WorkerFd, request, clip))
            ::_exit(0);
        const auto start = Clock::now();
        const Report done{true, serve(WorkerFd, request, clip, start), msSince(start)};
        ::send(WorkerFd, &done, sizeof done, MSG_NOSIGNAL);
    }
}

// Runs before main() when this program was started as a sound worker, so that nothing of the
// program itself, no thread and no window, exists in it.
__attribute__((constructor)) void runWorkerIfAsked()
{
    if (const char* parent = std::getenv(WorkerVariable)) {
        const pid_t pid = static_cast<pid_t>(std::atol(parent));
        ::unsetenv(WorkerVariable);
        runWorker(pid);
    }
}

// ---- the program's side

// The process groups of the running workers, each holding the commands its ALSA started, for the
// signal handlers to end.
std::array<std::atomic<pid_t>, 4> workerGroups{};

void endWorkersAndRaise(int signal)
{
    for (const auto& group : workerGroups)
        if (const pid_t pid = group.load())
            ::kill(-pid, SIGKILL);
    ::raise(signal); // SA_RESETHAND has given the signal its default action back
}

// Only where the signal would end the program anyway; one that it ignores stays ignored.
void endWorkersOnSignals()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            struct sigaction current = {};
            if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
                current.sa_handler != SIG_DFL)
                continue;
            struct sigaction ending = {};
            ending.sa_handler = endWorkersAndRaise;
            sigemptyset(&ending.sa_mask);
            ending.sa_flags = SA_RESETHAND;
            ::sigaction(signal, &ending, nullptr);
        }
    });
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
    }
    return "";
}

} // namespace

// The worker process, its socket, and the one request it may be busy with.
class AlsaWavePlayer::Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Ends it at once, and the commands its ALSA started with it: after a sound they have ended
    // anyway, and a stuck one would never end by itself.
    ~Worker()
    {
        if (m_pid > 0)
            ::kill(-m_pid, SIGKILL);
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR); // wakes the watcher even if the worker cannot die yet
        if (m_watcher.joinable())
            m_watcher.join();
        if (m_pid > 0) {
            for (auto& group : workerGroups) {
                pid_t mine = m_pid;
                group.compare_exchange_strong(mine, 0);
            }
            // A process held inside a driver dies only once it leaves it; the program does not wait.
            for (int i = 0; i < 20 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(5ms);
        }
        if (m_socket >= 0)
            ::close(m_socket);
    }

    bool start()
    {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
            return false;
        m_socket = pair[0];
        // dup2 onto the same number would keep close-on-exec.
        int child = pair[1];
        if (child == WorkerFd) {
            child = ::fcntl(pair[1], F_DUPFD_CLOEXEC, WorkerFd + 1);
            ::close(pair[1]);
        }
        std::vector<std::string> variables{std::string(WorkerVariable) + '=' + std::to_string(::getpid())};
        for (char** variable = environ; *variable; ++variable)
            if (std::strncmp(*variable, WorkerVariable, sizeof WorkerVariable - 1) != 0)
                variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (auto& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, child, WorkerFd);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Its own process group, which the commands that its ALSA starts join.
        posix_spawnattr_setpgroup(&attributes, 0);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char name[] = "tonavik-sound";
        char* arguments[] = {name, nullptr};
        endWorkersOnSignals();
        const int failed =
            ::posix_spawn(&m_pid, "/proc/self/exe", &actions, &attributes, arguments, environment.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(child);
        if (failed) {
            m_pid = 0;
            return false;
        }
        for (auto& group : workerGroups) {
            pid_t free = 0;
            if (group.compare_exchange_strong(free, m_pid))
                break;
        }
        return true;
    }

    bool post(const Clip& clip, Clock::time_point deadline)
    {
        const int memory = ::memfd_create("tonavik-sound", MFD_CLOEXEC);
        if (memory < 0)
            return false;
        const Request request{std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count(),
                              clip.channels, clip.rate, clip.frames.size()};
        iovec part{const_cast<Request*>(&request), sizeof request};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &memory, sizeof memory);
        const bool sent =
            ::pwrite(memory, clip.frames.data(), clip.frames.size(), 0) == static_cast<ssize_t>(clip.frames.size()) &&
            ::sendmsg(m_socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(sizeof request);
        ::close(memory);
        m_busy = sent;
        return sent;
    }

    // Takes the worker's reports until its request is done or `until` has passed. False once the
    // worker has ended.
    bool await(Clock::time_point until)
    {
        while (m_busy) {
            pollfd ready{m_socket, POLLIN, 0};
            const int count = ::poll(&ready, 1, until == Clock::time_point::max() ? -1 : msUntil(until, 1000));
            if (count == 0 && Clock::now() >= until)
                return true;
            if (count <= 0)
                continue;
            Report report;
            const auto got = ::recv(m_socket, &report, sizeof report, MSG_DONTWAIT);
            if (got == static_cast<ssize_t>(sizeof report)) {
                if (report.done)
                    qCInfo(lcSound, "%s after %d ms", describe(report.outcome), report.ms);
                else
                    qCInfo(lcSound, "opened after %d ms", report.ms);
                m_busy = !report.done;
            } else if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                qCInfo(lcSound, "the sound worker ended before the sound; no sound");
                m_busy = false;
                m_ended = true;
                return false;
            }
        }
        return true;
    }

    // The request that the caller gave up on is waited for here, so that its end is known
    // without asking.
    void leaveBehind()
    {
        m_stuckSince = Clock::now();
        m_stuckDone = false;
        m_watcher = std::thread([this] {
            await(Clock::time_point::max());
            m_stuckDone = true;
        });
    }

    // True while a request left behind has not ended.
    bool isStuck()
    {
        if (m_watcher.joinable() && m_stuckDone)
            m_watcher.join();
        return m_watcher.joinable();
    }

    Clock::duration stuckFor() const { return Clock::now() - m_stuckSince; }
    bool hasEnded() const { return m_ended; }
    bool isBusy() const { return m_busy; }

private:
    pid_t m_pid = 0;
    int m_socket = -1;
    bool m_busy = false;
    bool m_ended = false;
    Clock::time_point m_stuckSince;
    std::atomic<bool> m_stuckDone = false;
    std::thread m_watcher;
};

AlsaWavePlayer::AlsaWavePlayer() = default;

AlsaWavePlayer::~AlsaWavePlayer() = default;

void AlsaWavePlayer::play(const std::vector<std::uint8_t>& image)
{
    const auto start = Clock::now();
    auto clip = parseWave(image);
    if (!clip || clip->frameCount() == 0) {
        qCInfo(lcSound, "not a sound that can be played");
        return;
    }
    if (m_worker && m_worker->isStuck()) {
        if (m_worker->stuckFor() < GiveUp) {
            qCInfo(lcSound, "skipped while a playback is stuck");
            return; // silent, as with no device
        }
        qCInfo(lcSound, "a playback stuck for %lld s is ended; the device is asked again",
               static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(m_worker->stuckFor()).count()));
        m_worker.reset();
    }
    if (m_worker && m_worker->hasEnded())
        m_worker.reset();
    if (!m_worker) {
        m_worker = std::make_unique<Worker>();
        if (!m_worker->start()) {
            qCInfo(lcSound, "no sound worker could be started");
            m_worker.reset();
            return;
        }
    }
    const auto deadline = start + clip->length() + Margin;
    if (!m_worker->post(*clip, deadline)) {
        m_worker.reset();
        return;
    }
    if (m_worker->await(deadline) && m_worker->isBusy()) {
        qCInfo(lcSound, "gave up after %d ms", msSince(start));
        m_worker->leaveBehind();
    }
}

} // namespace tonavik
