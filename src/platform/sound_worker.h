// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/wave_player.h"

namespace tonavik {

// Called first in main by every program that plays through AlsaWavePlayer, with main's arguments.
// When the program that started this process is this same program, alive on the socket it handed
// over and asking for a sound worker, this process serves it and ends with it, and the call never
// returns. Otherwise it returns at once, having kept what a worker is started from later; a
// variable or descriptor 3 that merely looks like such a request is left alone.
void RunSoundWorkerIfAsked(int argc, char* argv[]);

namespace sound {

// How long the worker keeps asking a device that does not answer, and keeps waiting for one that
// does not finish; a worker still busy after that is stuck for good.
inline constexpr std::chrono::seconds GiveUp{60};

// What the program and its worker say to each other over a socket pair. Both read the same
// monotonic clock, so a deadline means the same moment on both sides. A request is followed by
// its samples, in messages of at most ChunkBytes.
struct Request {
    std::int64_t deadlineNs = 0;
    std::uint16_t channels = 0;
    std::uint16_t bits = 0; // 8 or 16
    std::uint32_t rate = 0;
    std::uint64_t bytes = 0;
};
constexpr std::size_t ChunkBytes = 16384;

enum class Outcome : std::uint8_t { Played, NoDevice, OpenedLate, Overdue, NoThread };

struct Report {
    bool done = false; // else the device has opened
    Outcome outcome = Outcome::Played;
    std::int32_t ms = 0; // since the worker took the request
};

struct StartedWorker {
    pid_t pid = 0;
    int socket = -1; // the program's end
};

// A new worker in a process group of its own, or nothing (errno says why).
std::optional<StartedWorker> StartSoundWorker();

} // namespace sound
} // namespace tonavik
