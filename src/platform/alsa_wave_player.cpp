// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_wave_player.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace tonavik {
namespace {

using Clock = std::chrono::steady_clock;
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
// A device that is well opens within milliseconds; a server that has stopped answering never does.
constexpr auto OpenWait = 1s;
constexpr auto AskAgain = 250ms;
constexpr int PollMs = 50;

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

std::uint32_t ReadLe(const Bytes& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

bool HasTag(const Bytes& bytes, std::size_t at, const char* tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Every 8-bit sample v goes to the device as the 16-bit (v - 128) * 256, exactly: a sound
// server's own 8-bit path may end a stream with a burst near full negative scale.
Bytes WidenedToS16(const Bytes& u8)
{
    Bytes s16(u8.size() * 2, 0);
    for (std::size_t i = 0; i < u8.size(); ++i)
        s16[2 * i + 1] = static_cast<std::uint8_t>(u8[i] ^ 0x80);
    return s16;
}

std::optional<Clip> MakeClip(const Bytes& image, Chunk fmt, Chunk data)
{
    const auto tag = ReadLe(image, fmt.body, 2);
    const auto channels = ReadLe(image, fmt.body + 2, 2);
    const auto rate = ReadLe(image, fmt.body + 4, 4);
    const auto blockAlign = ReadLe(image, fmt.body + 12, 2);
    const auto bits = ReadLe(image, fmt.body + 14, 2);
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
        clip.frames = WidenedToS16(clip.frames);
    return clip;
}

std::optional<Clip> ParseWave(const Bytes& image)
{
    if (image.size() < 12 || !HasTag(image, 0, "RIFF") || !HasTag(image, 8, "WAVE"))
        return {};
    std::optional<Chunk> fmt;
    std::optional<Chunk> data;
    for (std::size_t at = 12; at + 8 <= image.size() && !(fmt && data);) {
        const Chunk chunk{at + 8, ReadLe(image, at + 4, 4)};
        if (chunk.size > image.size() - chunk.body)
            return {};
        if (HasTag(image, at, "fmt "))
            fmt = chunk;
        else if (HasTag(image, at, "data"))
            data = chunk;
        at = chunk.body + chunk.size + (chunk.size & 1);
    }
    if (!fmt || !data || fmt->size < 16)
        return {};
    return MakeClip(image, *fmt, *data);
}

int MsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, PollMs));
}

bool Configure(snd_pcm_t* pcm, const Clip& clip)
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

bool WriteAll(snd_pcm_t* pcm, const Clip& clip, Clock::time_point deadline)
{
    std::size_t done = 0;
    while (done < clip.frameCount()) {
        if (Clock::now() >= deadline)
            return false;
        const auto written = snd_pcm_writei(pcm, clip.frames.data() + done * clip.frameBytes, clip.frameCount() - done);
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (written == 0 || written == -EAGAIN)
            snd_pcm_wait(pcm, MsUntil(deadline));
        else if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
            return false;
    }
    return true;
}

// A non-blocking drain either finishes inside the call (sound servers) or leaves the stream
// draining for us to watch (hardware).
void Drain(snd_pcm_t* pcm, Clock::time_point deadline)
{
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(pcm); // shorter than the start threshold
    if (snd_pcm_drain(pcm) != -EAGAIN)
        return;
    while (snd_pcm_state(pcm) == SND_PCM_STATE_DRAINING && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(MsUntil(deadline), 10)));
}

std::vector<pid_t> ReadPids(const std::filesystem::path& file)
{
    std::vector<pid_t> pids;
    std::ifstream in(file);
    for (pid_t pid = 0; in >> pid;)
        pids.push_back(pid);
    return pids;
}

// The processes a thread of ours started, and theirs in turn.
std::vector<pid_t> Descendants(pid_t thread)
{
    auto found = ReadPids("/proc/self/task/" + std::to_string(thread) + "/children");
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::error_code error;
        std::filesystem::directory_iterator task("/proc/" + std::to_string(found[i]) + "/task", error);
        for (; !error && task != std::filesystem::directory_iterator(); task.increment(error)) {
            const auto more = ReadPids(task->path() / "children");
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

snd_pcm_t* OpenDefault()
{
    snd_pcm_t* pcm = nullptr;
    return snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0 ? pcm : nullptr;
}

bool Answers(const Clip& clip)
{
    snd_pcm_t* pcm = OpenDefault();
    if (!pcm)
        return false;
    const bool ready = Configure(pcm, clip);
    snd_pcm_close(pcm);
    return ready;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

// Shared by the caller and the thread that talks to ALSA, so the thread may outlive a caller
// that stopped waiting.
class AlsaWavePlayer::Playback {
public:
    Playback(Clip clip, Clock::time_point deadline) : m_clip(std::move(clip)), m_deadline(deadline) {}

    void run()
    {
        m_thread = gettid();
        // A command that ALSA pipes into may be ended under a write; that must not end the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        play();
        // A sound server gives up on a client it cannot reach after a while, but the stall
        // lasts until the device answers again.
        while (m_abandoned && !m_ending && !Answers(m_clip))
            std::this_thread::sleep_for(AskAgain);
        reach(Stage::Done);
    }

    // False when the device did not open in time or the sound did not end in time: the playback
    // is then abandoned, and stops as soon as its device answers.
    bool waitUntilDone()
    {
        std::unique_lock lock(m_mutex);
        const auto opened = std::min(Clock::now() + OpenWait, m_deadline);
        const bool done = m_changed.wait_until(lock, opened, [this] { return m_stage != Stage::Opening; }) &&
                          m_changed.wait_until(lock, m_deadline, [this] { return m_stage == Stage::Done; });
        m_abandoned = !done;
        return done;
    }

    bool isDone()
    {
        std::lock_guard lock(m_mutex);
        return m_stage == Stage::Done;
    }

    // The commands a stuck device pipes into never end by themselves. Once they are ended the
    // thread wakes up, and must not open the device, and so start a command, again.
    void end()
    {
        m_ending = true;
        if (const pid_t thread = m_thread)
            for (const pid_t child : Descendants(thread))
                ::kill(child, SIGKILL);
    }

private:
    enum class Stage { Opening, Playing, Done };

    void play()
    {
        if (snd_pcm_t* pcm = OpenDefault()) {
            if (!m_abandoned && Configure(pcm, m_clip)) {
                reach(Stage::Playing);
                if (!m_abandoned && WriteAll(pcm, m_clip, m_deadline))
                    Drain(pcm, m_deadline);
                else
                    snd_pcm_drop(pcm); // a stalled server answers this only once it is back
            }
            snd_pcm_close(pcm); // drops whatever a late stream still holds
        }
    }

    void reach(Stage stage)
    {
        std::lock_guard lock(m_mutex);
        m_stage = stage;
        m_changed.notify_all();
    }

    const Clip m_clip;
    const Clock::time_point m_deadline;
    std::atomic<pid_t> m_thread = 0;
    std::atomic<bool> m_abandoned = false;
    std::atomic<bool> m_ending = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Stage m_stage = Stage::Opening;
};

AlsaWavePlayer::AlsaWavePlayer()
{
    snd_lib_error_set_handler(IgnoreAlsaError);
}

AlsaWavePlayer::~AlsaWavePlayer()
{
    if (m_stuck && !m_stuck->isDone())
        m_stuck->end();
}

void AlsaWavePlayer::play(const std::vector<std::uint8_t>& image)
{
    if (m_stuck && !m_stuck->isDone())
        return; // still no answer: silent, as with no device
    m_stuck.reset();
    auto clip = ParseWave(image);
    if (!clip || clip->frameCount() == 0)
        return;
    const auto deadline = Clock::now() + clip->length() + Margin;
    auto playback = std::make_shared<Playback>(std::move(*clip), deadline);
    try {
        std::thread worker([playback] { playback->run(); });
        if (playback->waitUntilDone()) {
            worker.join();
        } else {
            worker.detach();
            m_stuck = std::move(playback);
        }
    } catch (const std::system_error&) {
    }
}

} // namespace tonavik
