// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven through playwright-core; shared by the test and the benchmark.
import { existsSync } from "node:fs";
import { chromium } from "playwright-core";

export const WIDTH = 762, HEIGHT = 524;

export async function launch() {
  const executablePath = ["/usr/lib/chromium/chromium", "/usr/bin/chromium"].find(existsSync);
  // Chromium's sandbox needs user namespaces that root in a chroot does not get.
  const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
  return chromium.launch({ executablePath, headless: true, args });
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
