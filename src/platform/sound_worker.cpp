// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_worker.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tonavik {
namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;
using namespace std::chrono_literals;
using sound::GiveUp;
using sound::Outcome;
using sound::Report;
using sound::Request;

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

// Set by the program for the worker it starts: the number of the worker's descriptor that holds
// the program's own executable, which the worker checks against its own.
const char WorkerVariable[] = "TONAVIK_SOUND_WORKER";
const char WorkerName[] = "tonavik-sound";
constexpr int WorkerFd = 3;
constexpr int ExecutableFd = 4;

// The file this code was started from, held open from the start on, so that a worker can be
// started from it after a package upgrade has replaced or deleted it.
int ownExecutable = -1;

// Always 16-bit little-endian.
struct Clip {
    unsigned channels = 1;
    unsigned rate = 0;
    std::size_t frameBytes = 2;
    std::vector<std::uint8_t> frames;

    std::size_t frameCount() const { return frames.size() / frameBytes; }
    Clock::duration length() const { return std::chrono::microseconds(frameCount() * 1000000ULL / rate); }
};

int msSince(Clock::time_point start)
{
    return static_cast<int>(std::chrono::duration_cast<Ms>(Clock::now() - start).count());
}

int msUntil(Clock::time_point deadline, int longest)
{
    const auto left = std::chrono::duration_cast<Ms>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, longest));
}

// ---- the worker: the only code that calls ALSA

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
    const auto due = Clock::now() + clip.length() + SoundMargin;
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

Outcome serve(const Request& request, const Clip& clip, Clock::time_point start)
{
    snd_pcm_t* pcm = openAnswering(start);
    if (!pcm)
        return Outcome::NoDevice;
    const Report opened{false, Outcome::Played, msSince(start)};
    ::send(WorkerFd, &opened, sizeof opened, MSG_NOSIGNAL);
    Outcome outcome = Outcome::OpenedLate;
    if (Clock::now() < Clock::time_point(std::chrono::nanoseconds(request.deadlineNs)))
        outcome = configure(pcm, clip) ? playOut(pcm, clip, start) : Outcome::NoDevice;
    snd_pcm_close(pcm); // drops whatever a late stream still holds
    return outcome;
}

// Every 8-bit sample v goes to the device as the 16-bit (v - 128) * 256, exactly: a sound
// server's own 8-bit path may end a stream with a burst near full negative scale.
std::vector<std::uint8_t> widenedToS16(const std::vector<std::uint8_t>& u8)
{
    std::vector<std::uint8_t> s16(u8.size() * 2, 0);
    for (std::size_t i = 0; i < u8.size(); ++i)
        s16[2 * i + 1] = static_cast<std::uint8_t>(u8[i] ^ 0x80);
    return s16;
}

bool receive(Request& request, Clip& clip)
{
    if (::recv(WorkerFd, &request, sizeof request, 0) != static_cast<ssize_t>(sizeof request))
        return false;
    if (request.channels < 1 || request.rate < 1 || (request.bits != 8 && request.bits != 16))
        return false;
    std::vector<std::uint8_t> samples(request.bytes);
    for (std::size_t got = 0; got < samples.size();) {
        const auto part = ::recv(WorkerFd, samples.data() + got, std::min(sound::ChunkBytes, samples.size() - got), 0);
        if (part <= 0)
            return false;
        got += static_cast<std::size_t>(part);
    }
    clip.channels = request.channels;
    clip.rate = request.rate;
    clip.frameBytes = request.channels * 2u;
    clip.frames = request.bits == 8 ? widenedToS16(samples) : std::move(samples);
    return true;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The worker's process group holds it and every command its ALSA started.
[[noreturn]] void endGroup()
{
    ::kill(0, SIGKILL);
    ::_exit(0);
}

// However the program ends, its end of the socket closes; the ALSA calls may be stuck by then.
void* watchHangUp(void*)
{
    pollfd hangUp{WorkerFd, POLLRDHUP, 0};
    while (::poll(&hangUp, 1, -1) < 0 || !(hangUp.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)))
        ;
    endGroup();
}

bool startWatch()
{
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, watchHangUp, nullptr) != 0)
        return false;
    ::pthread_detach(thread);
    return true;
}

// A command that ALSA pipes into and that stops reading ends the player with SIGPIPE, quietly and
// before alsa-lib's file plug-in can assert on the data it could not write. The first process of a
// process-id space gets no signal that it has no handler for, so the handler says it.
[[noreturn]] void play()
{
    std::signal(SIGPIPE, [](int) { ::_exit(128 + SIGPIPE); });
    snd_lib_error_set_handler(ignoreAlsaError);
    if (!startWatch()) {
        // Says so for the sound it was asked for, which it cannot play safely.
        Request request;
        Clip clip;
        if (receive(request, clip)) {
            const Report done{true, Outcome::NoThread, 0};
            ::send(WorkerFd, &done, sizeof done, MSG_NOSIGNAL);
        }
        ::_exit(1);
    }
    for (;;) {
        Request request;
        Clip clip;
        if (!receive(request, clip))
            endGroup();
        const auto start = Clock::now();
        const Report done{true, serve(request, clip, start), msSince(start)};
        ::send(WorkerFd, &done, sizeof done, MSG_NOSIGNAL);
    }
}

bool writeWhole(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

// The next child as the first process of a process-id space of its own, whose end ends every
// process in it: the commands that its ALSA starts, even where the player was stopped. Without
// privileges that takes a user namespace too, in which our own ids stay ours.
bool ownProcessSpaceForChild()
{
    if (::unshare(CLONE_NEWPID) == 0)
        return true;
    const auto uid = std::to_string(::geteuid());
    const auto gid = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER) == 0 && writeWhole("/proc/self/setgroups", "deny") &&
           writeWhole("/proc/self/uid_map", uid + ' ' + uid + " 1") &&
           writeWhole("/proc/self/gid_map", gid + ' ' + gid + " 1") && ::unshare(CLONE_NEWPID) == 0;
}

void endGroupOnSignal(int)
{
    ::kill(0, SIGKILL);
}

// The worker is two processes: the one the program started, which keeps the other, the player,
// that calls ALSA. Whichever of the two is stopped, the other still ends the group with the
// program; where the player is the first process of its own process-id space, the kernel ends all
// of it even when both are stopped.
[[noreturn]] void runWorker(pid_t program)
{
    ::prctl(PR_SET_NAME, WorkerName);
    // Under a limit on file sizes (ulimit -f) a sound server's client library fails to size its
    // shared memory and falls back to the socket, where SIGXFSZ would have ended the worker.
    std::signal(SIGXFSZ, SIG_IGN);
    ::fcntl(WorkerFd, F_SETFD, FD_CLOEXEC); // the commands ALSA starts must not hold it open
    const bool ownSpace = ownProcessSpaceForChild();
    std::signal(SIGHUP, endGroupOnSignal);
    ::prctl(PR_SET_PDEATHSIG, ownSpace ? SIGKILL : SIGHUP);
    int keeper[2];
    if (::getppid() != program || ::pipe2(keeper, O_CLOEXEC) != 0)
        ::_exit(1);
    const pid_t player = ::fork();
    // Where a limit on processes leaves room for one, it plays itself, as the one the group ends
    // with.
    if (player < 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGHUP);
        play();
    }
    if (player == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(keeper[1]);
        // The keeper may have ended before the line above; then its end of the pipe has closed.
        pollfd gone{keeper[0], POLLIN, 0};
        if (::poll(&gone, 1, 0) != 0)
            ::_exit(1);
        play();
    }
    ::close(WorkerFd); // the program sees the player's end close when it ends
    ::close(keeper[0]);
    while (::waitpid(player, nullptr, 0) < 0 && errno == EINTR)
        ;
    endGroup();
}

bool isSameFile(int fd, const char* path)
{
    struct stat first = {};
    struct stat second = {};
    return ::fstat(fd, &first) == 0 && ::stat(path, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Only our parent, alive on the far end of descriptor 3 and handing over this same executable
// where the variable says, has asked for a worker; the number of the parent is 0 where it lies
// beyond our process-id space. Nothing here needs the parent's entries in /proc, which a process-id
// space of the program's own may not show.
pid_t programThatAsked(const char* executableFd)
{
    char* end = nullptr;
    const long fd = std::strtol(executableFd, &end, 10);
    if (end == executableFd || *end || fd <= WorkerFd || fd > INT_MAX)
        return 0;
    int type = 0;
    int domain = 0;
    ucred peer = {};
    socklen_t size = sizeof type;
    if (::getsockopt(WorkerFd, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_SEQPACKET)
        return 0;
    size = sizeof domain;
    if (::getsockopt(WorkerFd, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_UNIX)
        return 0;
    size = sizeof peer;
    if (::getsockopt(WorkerFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0 || peer.pid != ::getppid())
        return 0;
    const bool same = isSameFile(static_cast<int>(fd), "/proc/self/exe");
    ::close(static_cast<int>(fd));
    return same ? peer.pid : 0;
}

// Started as usual, the kernel's own link to the executable holds even once it is deleted. Started
// through the dynamic loader, the kernel loaded no interpreter for it and that link is the
// loader's; the loader names the file it mapped.
int openOwnExecutable()
{
    Dl_info info = {};
    const bool throughLoader = ::getauxval(AT_BASE) == 0 &&
                               ::dladdr(reinterpret_cast<void*>(&openOwnExecutable), &info) && info.dli_fname &&
                               *info.dli_fname;
    const int fd = ::open(throughLoader ? info.dli_fname : "/proc/self/exe", O_PATH | O_CLOEXEC);
    if (fd < 0 || fd > ExecutableFd)
        return fd;
    // Above the descriptors the worker is given, which it is handed from this one.
    const int above = ::fcntl(fd, F_DUPFD_CLOEXEC, ExecutableFd + 1);
    ::close(fd);
    return above;
}

} // namespace

void RunSoundWorkerIfAsked(int argc, char* argv[])
{
    // The program reaps its workers itself, so that a worker's number is not taken by another
    // process while the program may still signal it.
    struct sigaction reap = {};
    reap.sa_handler = SIG_DFL;
    sigemptyset(&reap.sa_mask);
    ::sigaction(SIGCHLD, &reap, nullptr);
    if (const char* value = std::getenv(WorkerVariable)) {
        const bool named = argc > 0 && argv[0] && std::strcmp(argv[0], WorkerName) == 0;
        const pid_t program = named ? programThatAsked(value) : 0;
        ::unsetenv(WorkerVariable);
        if (program > 0)
            runWorker(program);
        // Started as a worker by a program that this one cannot see as itself (a system call
        // refused, say): it must not go on as a second window.
        if (named)
            ::_exit(1);
    }
    if (ownExecutable < 0)
        ownExecutable = openOwnExecutable();
}

namespace sound {

std::optional<StartedWorker> StartSoundWorker()
{
    if (ownExecutable < 0) {
        errno = ENOEXEC;
        return {};
    }
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        return {};
    // dup2 onto the same number would keep close-on-exec.
    int child = pair[1];
    if (child == WorkerFd) {
        child = ::fcntl(pair[1], F_DUPFD_CLOEXEC, WorkerFd + 1);
        ::close(pair[1]);
    }
    std::vector<std::string> variables{std::string(WorkerVariable) + '=' + std::to_string(ExecutableFd)};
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
    posix_spawn_file_actions_adddup2(&actions, ownExecutable, ExecutableFd);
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
    const std::string executable = "/proc/self/fd/" + std::to_string(ownExecutable);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, executable.c_str(), &actions, &attributes, arguments, environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(child);
    if (failed) {
        ::close(pair[0]);
        errno = failed;
        return {};
    }
    return StartedWorker{pid, pair[0]};
}

} // namespace sound
} // namespace tonavik
