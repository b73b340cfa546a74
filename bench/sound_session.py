#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sound timing of the real program through a private sound server, as a pupil hears it.

Usage: bench/sound_session.py [--build DIR] [--route ROUTE] [--listens 30] [--sequences 3] [--keep DIR]
       bench/sound_session.py --analyse DIR

Routes, each a private session in a temporary folder with a null sink whose monitor is recorded:
  pipewire  ALSA's "default" through PipeWire's own ALSA plug-in (what pipewire-alsa installs)
  pulse     ALSA's pulse plug-in into pipewire-pulse
  pulseaudio  ALSA's pulse plug-in into PulseAudio, as the test suite plays

Reports, per route:
- click to first sample: from xdotool's click to the sound's first sample at the sink;
- player wait to first sample: from the moment the window's thread starts waiting for the player
  (read from /proc: it sleeps in futex) to that sample, the player's and the server's share;
- how long the window is blocked per 3.0 s sound, and how much of that follows the last sample;
- the pause between the single-strings sequence's tones beyond what the sequence itself makes
  (0.5 s of silence played and four 50 ms timer ticks): the cost of two playbacks' ends and starts;
- gaps of exact silence inside tones, and bursts near full negative scale at their ends;
- on the PipeWire routes, the same monitor recorded a second time by pw-record, PipeWire's own
  client: a gap both recordings hold at the same place was lost in playback, one that only one
  holds was that recorder's loss. Whether the sound after a gap goes on where it stopped (held
  back: a cycle of silence was added) or further on (lost), what the servers logged about late
  clients and underflows at that moment (PIPEWIRE_DEBUG=3), and the tones either recorder heard
  short are listed too.
The recorders ask for 50 ms, so that they never make the server's cycle shorter than the program
does. Run as root, everything runs at nice -15: other work on the machine disturbs the figures
less, as on a classroom PC.

Needs, as root when missing (installed by this script): pipewire pipewire-bin wireplumber
pipewire-pulse (or pulseaudio) libasound2-plugins dbus-daemon pulseaudio-utils xvfb xdotool. Where
pipewire-alsa is not installed (on Debian 12 it would remove pulseaudio, which the test suite
needs), its ALSA plug-in is fetched with `apt-get download`, unpacked with `dpkg -x` into the
temporary folder and named in a private ALSA configuration.
"""

import argparse
import array
import bisect
import collections
import glob
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RATE = 48000
PACKAGES = {"pipewire": ["pipewire", "pipewire-bin", "wireplumber", "pipewire-pulse", "libasound2-plugins"],
            "pulseaudio": ["pulseaudio", "libasound2-plugins"]}
COMMON_PACKAGES = ["dbus-daemon", "pulseaudio-utils", "xvfb", "xdotool"]
# Client-area places of the buttons.
START = (312, 484)
LISTEN = (348, 460)
SINGLE_STRINGS = (348, 492)
LOUD = 0.02  # above the 8-bit rest value, 1/128 below zero
FUTEX = "202"
# Between two tones of the sequence: half a second of silence played, and four timer ticks of 50 ms.
PART_PAUSE = 0.7


def installed(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Status}", package], capture_output=True,
                          text=True).stdout.find("install ok installed") >= 0


def install_missing(route):
    needed = PACKAGES["pulseaudio" if route == "pulseaudio" else "pipewire"] + COMMON_PACKAGES
    missing = [p for p in needed if not installed(p)]
    if missing:
        subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", *missing], check=True,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def unpack_pipewire_alsa(work):
    if installed("pipewire-alsa"):
        return glob.glob("/usr/lib/*/alsa-lib/libasound_module_pcm_pipewire.so")[0].rsplit("/", 1)[0]
    subprocess.run(["apt-get", "download", "pipewire-alsa"], cwd=work, check=True, capture_output=True)
    subprocess.run(["dpkg", "-x", glob.glob(os.path.join(work, "pipewire-alsa_*.deb"))[0], os.path.join(work, "pa")],
                   check=True)
    return glob.glob(os.path.join(work, "pa/usr/lib/*/alsa-lib"))[0]


class Session:
    def __init__(self, route, work):
        self.route, self.work, self.processes = route, work, []
        run = os.path.join(work, "run")
        os.makedirs(run, mode=0o700)
        self.env = dict(os.environ, HOME=work, XDG_RUNTIME_DIR=run, XDG_CONFIG_HOME=os.path.join(work, "config"),
                        LC_ALL="da_DK.UTF-8")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER", "PULSE_RUNTIME_PATH", "ALSA_CONFIG_PATH",
                     "LANGUAGE", "PIPEWIRE_RUNTIME_DIR"):
            self.env.pop(name, None)
        os.makedirs(os.path.join(work, "config/pulse"))
        with open(os.path.join(work, "config/pulse/client.conf"), "w") as f:
            f.write("autospawn = no\n")
        self.pulse_socket = os.path.join(run, "pulse/native")

    def start(self, args, **kwargs):
        log = open(os.path.join(self.work, os.path.basename(args[0]) + ".log"), "ab")
        process = subprocess.Popen(args, env=kwargs.pop("env", self.env), stdout=kwargs.pop("stdout", log),
                                   stderr=log, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            self.end(process)

    def end(self, process):
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(3)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(process.pid, signal.SIGKILL)
        if process in self.processes:
            self.processes.remove(process)

    def wait_for(self, condition, seconds, what):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                for log in glob.glob(os.path.join(self.work, "*.log")):
                    with open(log, errors="replace") as f:
                        print("== " + log + "\n" + f.read()[-1500:], file=sys.stderr)
                sys.exit(what + " did not come")
            time.sleep(0.05)

    def start_server(self):
        bus = os.path.join(self.work, "bus")
        self.start(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
        self.wait_for(lambda: os.path.exists(bus), 5, "dbus-daemon")
        if self.route == "pulseaudio":
            script = os.path.join(self.work, "server.pa")
            with open(script, "w") as f:
                # As the test suite's sandbox: a null sink kept listening at a short latency.
                f.write("load-module module-null-sink sink_name=bench rate=48000\n"
                        "load-module module-null-sink sink_name=keepalive\n"
                        "load-module module-loopback source=bench.monitor sink=keepalive latency_msec=20\n"
                        "suspend-sink bench 1\nsuspend-sink bench 0\n"
                        "suspend-sink keepalive 1\nsuspend-sink keepalive 0\n"
                        "load-module module-native-protocol-unix auth-anonymous=1 socket=" + self.pulse_socket + "\n")
            os.makedirs(os.path.dirname(self.pulse_socket), exist_ok=True)
            self.start(["pulseaudio", "--daemonize=no", "-n", "-F", script, "--exit-idle-time=-1",
                        "--use-pid-file=no"])
        else:
            conf = os.path.join(self.env["XDG_CONFIG_HOME"], "pipewire/pipewire.conf.d")
            os.makedirs(conf)
            with open(os.path.join(conf, "bench-sink.conf"), "w") as f:
                f.write("context.objects = [ { factory = adapter args = { factory.name = support.null-audio-sink\n"
                        "  node.name = bench media.class = Audio/Sink object.linger = true\n"
                        "  audio.position = [ FL FR ] } } ]\n")
            # At info level the server names every client that missed its cycle ("client too slow").
            self.start(["pipewire"], env=dict(self.env, PIPEWIRE_DEBUG="3"))
            self.wait_for(lambda: os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], "pipewire-0")), 5,
                          "pipewire")
            self.start(["wireplumber"])
            self.start(["pipewire-pulse"], env=dict(self.env, PIPEWIRE_DEBUG="3"))
        self.wait_for(lambda: subprocess.run(["pactl", "-s", self.pulse_socket, "info"], env=self.env,
                                             capture_output=True).returncode == 0, 10, "the pulse server")

    def program_environment(self):
        env = dict(self.env)
        if self.route == "pipewire":
            # ALSA's pulse hook takes "default" over whenever it finds a pulse server; on a desktop
            # with pipewire-alsa that hook is not installed. The program finds PipeWire alone.
            hidden = os.path.join(self.work, "program-run")
            os.makedirs(hidden, mode=0o700, exist_ok=True)
            env.update(XDG_RUNTIME_DIR=hidden, PIPEWIRE_RUNTIME_DIR=self.env["XDG_RUNTIME_DIR"])
        return env

    def alsa_config(self, plugin_dir):
        if self.route == "pipewire":
            text = ('pcm_type.pipewire { lib "%s/libasound_module_pcm_pipewire.so" }\n'
                    'ctl_type.pipewire { lib "%s/libasound_module_ctl_pipewire.so" }\n'
                    'pcm.!default { type pipewire playback_node "-1" capture_node "-1" }\n'
                    'ctl.!default { type pipewire }\n' % (plugin_dir, plugin_dir))
        else:
            server = "unix:" + self.pulse_socket
            text = 'pcm.!default { type pulse server "%s" }\nctl.!default { type pulse server "%s" }\n' % (server,
                                                                                                            server)
        with open(os.path.join(self.work, ".asoundrc"), "w") as f:
            f.write(text)

    def start_display(self):
        """Xvfb on a display number it finds free itself; None when it found none."""
        read, write = os.pipe()
        server = self.start(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", "1024x768x24"],
                            pass_fds=(write,))
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip().isdigit():
            self.end(server)
            return None
        self.env["DISPLAY"] = ":" + number.decode().strip()
        return server

    def start_program(self, program, attempts=3):
        """The program and its window on a display of its own. Another X server on the machine may
        take or hold the number Xvfb chose (one in another mount namespace shares the abstract
        socket name but not the lock file): a window that does not come is tried again on a new
        server, not taken as the program's failure."""
        for attempt in range(attempts):
            server = self.start_display()
            if server is None:
                continue
            tonavik = self.start([program], env=self.program_environment())
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and tonavik.poll() is None:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tonavik$"], env=self.env,
                                       capture_output=True, text=True).stdout.split()
                if found:
                    return tonavik, found[0]
                time.sleep(0.1)
            print("no window on %s (attempt %d): a new display" % (self.env["DISPLAY"], attempt + 1),
                  file=sys.stderr)
            self.end(tonavik)
            self.end(server)
        self.wait_for(lambda: False, 0, "the program's window")


class Recorder(threading.Thread):
    """The sink's monitor as float samples, with the monotonic time of each read."""

    def __init__(self, session):
        super().__init__(daemon=True)
        self.samples = array.array("f")
        self.reads = []
        self.lock = threading.Lock()
        self.process = session.start(["parecord", "-s", session.pulse_socket, "-d", "bench.monitor", "--raw",
                                      "--format=float32le", "--rate=%d" % RATE, "--channels=1",
                                      "--latency-msec=50"], stdout=subprocess.PIPE)

    def run(self):
        pending = b""
        while True:
            data = os.read(self.process.stdout.fileno(), 4096)
            now = time.monotonic()
            if not data:
                return
            pending += data
            whole = len(pending) // 4 * 4
            with self.lock:
                self.samples.frombytes(pending[:whole])
                self.reads.append((now, len(self.samples)))
            pending = pending[whole:]

    def loud_since(self, index):
        with self.lock:
            return any(abs(x) > LOUD for x in self.samples[index:])

    def quiet_for(self, seconds):
        with self.lock:
            tail = self.samples[-int(seconds * RATE):]
            return len(self.samples) > seconds * RATE and all(abs(x) <= LOUD for x in tail)

    def __len__(self):
        with self.lock:
            return len(self.samples)


class PwRecorder:
    """A second, independent recorder of the same monitor, through PipeWire's own client library
    (not the pulse server): a cycle missing in both recordings was lost in playback, one missing in
    one only was lost by that recorder."""

    def __init__(self, session):
        self.path = os.path.join(session.work, "pw-record.wav")
        self.process = session.start(["pw-record", "--target", "bench", "-P", "{ stream.capture.sink = true }",
                                      "--rate", str(RATE), "--channels", "1", "--format", "f32", "--latency", "50ms",
                                      self.path])

    def samples(self):
        """The float samples of the file's data chunk; a recorder ended by a signal may leave its size unset."""
        found = array.array("f")
        try:
            with open(self.path, "rb") as f:
                image = f.read()
        except OSError:
            return found
        at = 12
        while at + 8 <= len(image) and image[at:at + 4] != b"data":
            at += 8 + int.from_bytes(image[at + 4:at + 8], "little")
        body = image[at + 8:]
        found.frombytes(body[:len(body) // 4 * 4])
        return found


class Blocking(threading.Thread):
    """Spans in which the window's thread waits on a futex: the player holding it."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.path, self.spans, self.running = "/proc/%d/task/%d/syscall" % (pid, pid), [], True

    def run(self):
        since = None
        while self.running:
            try:
                with open(self.path) as f:
                    waiting = f.read().split(" ", 1)[0] == FUTEX
            except OSError:
                return
            now = time.monotonic()
            if waiting and since is None:
                since = now
            elif not waiting and since is not None:
                if now - since > 0.1:
                    self.spans.append((since, now))
                since = None
            time.sleep(0.0005)


def tones(samples):
    """(first sample, last sample) of each stretch of sound. Quiet under 0.3 s stays inside: the
    sequence rests 0.5 s between its parts, and anything shorter is a gap in a tone."""
    found, start, last = [], None, None
    for i, x in enumerate(samples):
        if abs(x) > LOUD:
            if start is None or i - last > RATE * 3 // 10:
                if start is not None:
                    found.append((start, last))
                start = i
            last = i
    if start is not None:
        found.append((start, last))
    return found


def gaps(samples, tone):
    """Runs of exact silence of 1 ms or more inside a tone, in samples."""
    found, run = [], 0
    for x in samples[tone[0]:tone[1]]:
        if x == 0.0:
            run += 1
        else:
            if run >= RATE // 1000:
                found.append(run)
            run = 0
    return found


def gaps_at(samples, tone):
    """(offset in the tone, length) of each run of exact silence of 1 ms or more inside it."""
    found, run = [], 0
    for i, x in enumerate(samples[tone[0]:tone[1]]):
        if x == 0.0:
            run += 1
        else:
            if run >= RATE // 1000:
                found.append((i - run, run))
            run = 0
    return found


def same(a, b):
    return len(a) == len(b) and all(abs(x - y) < 1e-6 for x, y in zip(a, b))


def what_became(samples, tone, gap, references):
    """Whether the sound after a gap goes on where it stopped (held back: the gap was added) or
    further on (the gap's samples were lost), judged against a whole tone of the same sound."""
    offset, length = gap
    head = samples[tone[0]:tone[0] + RATE // 10]
    after = samples[tone[0] + offset + length:tone[0] + offset + length + RATE // 100]
    for ref in references:
        if offset < RATE // 10 or not same(head, ref[:len(head)]):
            continue
        if same(after, ref[offset:offset + len(after)]):
            return "held back"
        if same(after, ref[offset + length:offset + length + len(after)]):
            return "lost"
    return "not judged"


def recording_report(name, samples):
    found = tones(samples)
    whole = [samples[t[0]:t[1] + 1] for t in found if not gaps_at(samples, t)]
    lengths = [t[1] - t[0] for t in found]
    listened = statistics.median(lengths) if lengths else 0
    gapped = {}
    for k, t in enumerate(found):
        for gap in gaps_at(samples, t):
            gapped.setdefault(k, []).append((gap, what_became(samples, t, gap, whole)))
    short = [k for k, n in enumerate(lengths) if abs(n - listened) < RATE // 10 and listened - n >= RATE // 200]
    print("%s: %d tones, %d with gaps, %d of the 3.0 s ones short by 5 ms or more" % (name, len(found), len(gapped),
                                                                                      len(short)))
    for k, found_gaps in sorted(gapped.items()):
        print("  tone %3d at %8.3f s, %6.1f ms long: %s" % (
            k, found[k][0] / RATE, lengths[k] * 1000 / RATE,
            "; ".join("%d frames at +%.1f ms, %s" % (g[1], g[0] * 1000 / RATE, how) for g, how in found_gaps)))
    for k in short:
        print("  tone %3d at %8.3f s short: %.1f ms, %d frames less than the median; starts %s" % (
            k, found[k][0] / RATE, lengths[k] * 1000 / RATE, listened - lengths[k],
            "whole" if any(same(samples[found[k][0]:found[k][0] + 2400], w[:2400]) for w in whole) else "late"))
    return found, gapped, set(short)


def compare(run, samples, other):
    """Gaps and short tones in each of the two recordings, and which tones they share."""
    if not other:
        return
    print("\ntwo recorders of the same monitor:")
    a, gaps_a, short_a = recording_report("parec (pulse protocol)", samples)
    b, gaps_b, short_b = recording_report("pw-record (PipeWire) ", other)
    # Tones matched in order; a recorder's own losses shorten tones but do not zero-fill them, and
    # one that started later may miss the first. The shift that pairs the most tones of alike
    # length wins.
    def pairs(shift):
        return {k: k + shift for k in range(len(b)) if 0 <= k + shift < len(a)}

    def alike(matched):
        return sum(1 for k, j in matched.items() if abs((a[j][1] - a[j][0]) - (b[k][1] - b[k][0])) < RATE // 10)

    matched = max((pairs(shift) for shift in range(-3, 4)), key=alike)
    both = sum(1 for k in gaps_b if k in matched and matched[k] in gaps_a)
    # A tone short in both recordings without a gap lost its start or end in playback.
    print("tones short in both without a gap (lost in playback): %d" % sum(
        1 for k in short_b if k in matched and matched[k] in short_a and k not in gaps_b and matched[k] not in gaps_a))
    print("tones matched %d; with gaps in both %d, in parec only %d, in pw-record only %d" % (
        len(matched), both, len(gaps_a) - both, len(gaps_b) - both))


def end_burst(samples, tone):
    """Milliseconds near full negative scale in the tone's last 20 ms."""
    tail = samples[max(tone[0], tone[1] - RATE // 50):tone[1] + 1]
    return sum(1 for x in tail if x < -0.9) * 1000 / RATE


def figures(name, values, unit="ms"):
    if not values:
        return "%-40s none" % name
    return "%-40s median %7.1f  min %7.1f  max %7.1f %s  (%d)" % (name, statistics.median(values), min(values),
                                                                 max(values), unit, len(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "../build"))
    parser.add_argument("--route", choices=["pipewire", "pulse", "pulseaudio"], default="pipewire")
    parser.add_argument("--listens", type=int, default=30)
    parser.add_argument("--sequences", type=int, default=3)
    parser.add_argument("--keep", metavar="DIR", help="keep the recording and the events in DIR")
    parser.add_argument("--analyse", metavar="DIR", help="only report on what --keep kept in DIR")
    args = parser.parse_args()
    if args.analyse:
        samples = array.array("f")
        with open(os.path.join(args.analyse, "monitor.f32"), "rb") as f:
            samples.frombytes(f.read())
        other = array.array("f")
        if os.path.exists(os.path.join(args.analyse, "pw-record.f32")):
            with open(os.path.join(args.analyse, "pw-record.f32"), "rb") as f:
                other.frombytes(f.read())
        with open(os.path.join(args.analyse, "run.json")) as f:
            run = json.load(f)
        analyse(run, samples)
        compare(run, samples, other)
        return
    program = os.path.abspath(os.path.join(args.build, "tonavik"))

    install_missing(args.route)
    try:
        # Everything started from here inherits it: a busy machine is not what a classroom PC is.
        os.nice(-15)
    except PermissionError:
        pass
    work = tempfile.mkdtemp(prefix="tonavik-sound-")
    session = Session(args.route, work)
    try:
        session.alsa_config(unpack_pipewire_alsa(work) if args.route == "pipewire" else None)
        session.start_server()
        recorder = Recorder(session)
        recorder.start()
        second = PwRecorder(session) if args.route != "pulseaudio" else None
        tonavik, window = session.start_program(program)
        blocking = Blocking(tonavik.pid)
        blocking.start()
        xdo = lambda *a: subprocess.run(["xdotool", *map(str, a)], env=session.env, capture_output=True, text=True)

        def click(place, settle):
            # --sync would wait for ever when the pointer is already there.
            xdo("mousemove", "--window", window, *place)
            time.sleep(0.2)
            at = time.monotonic()
            xdo("click", "1")
            clicks.append(at)
            time.sleep(1)
            if not stream:
                listing = subprocess.run(["pactl", "-s", session.pulse_socket, "list", "sink-inputs"], env=session.env,
                                         capture_output=True, text=True).stdout
                stream.extend(line.strip() for line in listing.splitlines()
                              if line.strip().startswith(("node.name", "application.name", "client.api")))
            time.sleep(max(0, settle - 1))
            while not recorder.quiet_for(0.4):
                time.sleep(0.05)

        clicks, stream = [], []
        session.wait_for(lambda: recorder.loud_since(0), 20, "the greeting")
        session.wait_for(lambda: recorder.quiet_for(0.4), 10, "the end of the greeting")
        click(START, 0.5)
        listens, sequences = len(clicks), []
        for _ in range(args.listens):
            click(LISTEN, 3.2)
        for _ in range(args.sequences):
            sequences.append(len(clicks))
            click(SINGLE_STRINGS, 7.6)
        time.sleep(0.3)
        blocking.running = False
    finally:
        session.stop()
    recorder.join(2)
    other = second.samples() if second else array.array("f")

    late, wall = [], time.time() - time.monotonic()
    for log in ("pipewire.log", "pipewire-pulse.log"):
        try:
            with open(os.path.join(work, log), errors="replace") as f:
                for line in f:
                    # 0.3: "[I][00843.342501] pw.node | [ impl-node.c: 1058 dump_states()] (name-44) client too
                    # slow! ...", the monotonic clock; 1.4: "[I][13:10:56.179010] ... (name-44) xrun ...", the
                    # time of day.
                    if any(word in line for word in ("too slow", "xrun", "underflow", "overflow", "underrun")):
                        stamp = line.split("]", 2)[1].lstrip("[")
                        if ":" in stamp:
                            h, m, sec = stamp.split(":")
                            day = time.localtime()
                            midnight = time.mktime((day.tm_year, day.tm_mon, day.tm_mday, 0, 0, 0, 0, 0, -1))
                            when = midnight + int(h) * 3600 + int(m) * 60 + float(sec) - wall
                        else:
                            when = float(stamp)
                        late.append((when, log.split(".")[0] + ":" + line.split("] ", 2)[-1].strip()[:110]))
        except (OSError, ValueError, IndexError):
            pass
    run = dict(route=args.route, late=late, clicks=clicks, listens=list(range(listens, listens + args.listens)),
               sequences=sequences, spans=blocking.spans, reads=recorder.reads, stream=stream)
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        with open(os.path.join(args.keep, "run.json"), "w") as f:
            json.dump(run, f)
        with open(os.path.join(args.keep, "monitor.f32"), "wb") as f:
            recorder.samples.tofile(f)
        with open(os.path.join(args.keep, "pw-record.f32"), "wb") as f:
            other.tofile(f)
        for log in glob.glob(os.path.join(work, "*.log")):
            shutil.copy(log, args.keep)
    shutil.rmtree(work, ignore_errors=True)
    analyse(run, recorder.samples)
    compare(run, recorder.samples, other)


def analyse(run, samples):
    found = tones(samples)
    read_ends = [n for _, n in run["reads"]]

    def time_of(index):
        # The least delayed read nearby fixes the clock: a recorder that falls behind may drop samples.
        near = run["reads"][bisect.bisect_left(read_ends, index - RATE):bisect.bisect_right(read_ends, index + RATE)]
        return min(t - n / RATE for t, n in near or run["reads"]) + index / RATE

    starts = [time_of(t[0]) for t in found]
    missed = []

    def tone_after(moment):
        """The first tone heard within 2 s of the moment."""
        index = next((i for i, s in enumerate(starts) if moment < s < moment + 2), None)
        if index is None:
            missed.append(moment)
        return index

    spans = []
    for span in run["spans"]:
        # A sampler that missed a beat splits one wait in two.
        if spans and span[0] - spans[-1][1] < 0.05:
            spans[-1] = (spans[-1][0], span[1])
        else:
            spans.append(tuple(span))

    def span_after(moment):
        return next((s for s in spans if s[0] > moment and s[1] - s[0] > 0.5), None)

    latency, waited, blocked, held, heard = [], [], [], [], []
    for at in (run["clicks"][i] for i in run["listens"]):
        index, span = tone_after(at), span_after(at)
        if index is None or span is None:
            continue
        tone = found[index]
        latency.append((time_of(tone[0]) - at) * 1000)
        waited.append((time_of(tone[0]) - span[0]) * 1000)
        blocked.append((span[1] - span[0]) * 1000)
        held.append((span[1] - time_of(tone[1])) * 1000)
        heard.append((tone[1] - tone[0]) * 1000 / RATE)
    silences = []
    for at in (run["clicks"][i] for i in run["sequences"]):
        first = tone_after(at)
        if first is None or first + 2 >= len(found):
            continue
        for k in range(first, first + 2):
            silences.append((starts[k + 1] - time_of(found[k][1]) - PART_PAUSE) * 1000)
    for t in found:
        for offset, length in gaps_at(samples, t):
            # The servers' logs and this script share the monotonic clock.
            at = time_of(t[0] + offset)
            print("gap of %d frames at %.3f s; the servers said then:" % (length, at))
            for when, what in run.get("late", []):
                if abs(when - at) < 0.2:
                    print("    %+6.0f ms %s" % ((when - at) * 1000, what))
    tone_gaps = [(n * 1000 / RATE) for t in found for n in gaps(samples, t)]
    bursts = [b for b in (end_burst(samples, t) for t in found) if b > 0]
    with_gaps = sum(1 for t in found if gaps(samples, t))

    print("route %s, %d listens, %d sequences, %d tones heard, %d clicks with no sound" %
          (run["route"], len(run["listens"]), len(run["sequences"]), len(found), len(missed)))
    print("the program's stream: " + "; ".join(run["stream"]))
    print(figures("click to first sample", latency))
    print(figures("player wait to first sample", waited))
    print(figures("a 3.0 s sound heard for", heard))
    print(figures("window blocked per 3.0 s sound", blocked))
    print(figures("blocked after the last sample", held))
    print(figures("sequence pause beyond its 0.5 s + 4 ticks", silences))
    counted = collections.Counter(round(g, 1) for g in tone_gaps)
    print("%-40s %d of %d tones; %s" % ("gaps inside tones", with_gaps, len(found),
                                        ", ".join("%d x %.1f ms" % (n, g) for g, n in sorted(counted.items()))
                                        or "none"))
    print("%-40s %d of %d tones, %s ms" % ("end bursts near full negative scale", len(bursts), len(found),
                                           ", ".join("%.1f" % b for b in bursts) or "none"))


if __name__ == "__main__":
    main()
