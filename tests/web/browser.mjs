// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven through playwright-core; shared by the test and the benchmark.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { chromium } from "playwright-core";

export const WIDTH = 762, HEIGHT = 524;

function options(extraArgs) {
  const executablePath = ["/usr/lib/chromium/chromium", "/usr/bin/chromium"].find(existsSync);
  // Chromium's sandbox needs user namespaces that root in a chroot does not get.
  const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
  return { executablePath, headless: true, args: [...args, ...extraArgs] };
}

export async function launch(extraArgs = []) {
  return chromium.launch(options(extraArgs));
}

// A browser with a profile of its own, as a pupil's is: Chromium installs no app from a private window.
export async function launchProfile(folder, contextOptions) {
  return chromium.launchPersistentContext(folder, { ...options([]), ...contextOptions });
}

// Every buffer the page gives WebAudio, as the 8-bit values it came from, with its rate.
export function captureSound() {
  window.__sounds = [];
  const Base = window.AudioContext;
  window.AudioContext = function (options) {
    const context = new Base(options);
    const make = context.createBufferSource.bind(context);
    context.createBufferSource = () => {
      const source = make();
      const start = source.start.bind(source);
      source.start = (...when) => {
        const buffer = source.buffer, data = buffer.getChannelData(0);
        const bytes = new Array(data.length);
        let exact = true;
        for (let i = 0; i < data.length; ++i) {
          bytes[i] = data[i] * 128 + 128;
          exact &&= Number.isInteger(bytes[i]);
        }
        const sound = { rate: buffer.sampleRate, contextRate: context.sampleRate, channels: buffer.numberOfChannels,
                        exact, bytes, at: performance.now(), ended: false, cut: false };
        window.__sounds.push(sound);
        source.addEventListener("ended", () => { sound.ended = true; });
        // Taken away before the context has played it all: the pupil hears it cut.
        for (const name of ["stop", "disconnect"]) {
          const own = source[name].bind(source);
          source[name] = (...args) => {
            if (!sound.ended && context.currentTime < sound.startTime + buffer.duration - 0.01) sound.cut = true;
            return own(...args);
          };
        }
        sound.startTime = context.currentTime;
        return start(...when);
      };
      return source;
    };
    return context;
  };
}

// The samples of one of the desktop's images, after its WAVE header: what a device gets.
export const desktopSamples = (folder, name) => [...readFileSync(join(folder, name)).subarray(46)];

// What keeps a captured sound from being the desktop's samples, or "" where nothing does.
export function sameSamples(got, expected) {
  if (!got) return "no sound";
  if (got.rate !== 22050 || got.contextRate !== 22050) return `played at ${got.rate} Hz in a ${got.contextRate} Hz context`;
  if (got.channels !== 1 || !got.exact) return "not the image's exact 8-bit samples";
  if (got.bytes.length !== expected.length) return `${got.bytes.length} samples, not ${expected.length}`;
  const at = got.bytes.findIndex((value, i) => value !== expected[i]);
  return at < 0 ? "" : `sample ${at} is ${got.bytes[at]}, not ${expected[at]}`;
}

// An output that comes up late, as a sound server's sink does: the context says it runs, but its
// clock stands still for LATE milliseconds after it is first asked to resume (the pupil's click).
export function lateOutput(late) {
  const Base = window.AudioContext;
  window.AudioContext = function (options) {
    const context = new Base(options);
    let since = 0;
    const resume = context.resume.bind(context);
    context.suspend();
    context.resume = () => {
      if (!since) {
        since = performance.now();
        setTimeout(resume, late);
      }
      return Promise.resolve();
    };
    Object.defineProperty(context, "state", { get: () => "running" });
    return context;
  };
}
