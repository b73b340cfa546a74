// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the two other engines a school meets: Firefox ESR (driven through WebDriver BiDi by
// puppeteer-core) and WebKit, Safari's engine (WebKitGTK's MiniBrowser through WebKitWebDriver,
// under Xvfb). The prompt, the greeting and Lyt against the desktop's samples, a message box during
// a sequence, and typing during a sound. Both play into a private PulseAudio null sink: Firefox
// leaves its audio context suspended without a device.
// Usage: node engines.mjs URL REFERENCE-FOLDER SEEN-FOLDER [firefox] [webkit]
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, writeFileSync } from "node:fs";
import { createConnection } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { WIDTH, desktopSamples, sameSamples } from "./browser.mjs";
import { readPng } from "./png.mjs";

const [url, reference, seen, ...wanted] = process.argv.slice(2);
const engines = wanted.length ? wanted : ["firefox", "webkit"];
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "PASS" : "FAIL"}: ${what}`);
  if (!ok) ++failures;
}
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Places in the window's own pixels.
const place = {
  start: [312, 484], together: [348, 460], single: [348, 492], blank: [300, 290],
  baseReadout: [708, 160], lengthReadout: [644, 228], lengthClose: [528, 340],
};

// Put in the page by the test alone: every buffer handed to WebAudio, as the 8-bit values it came
// from, and the page's uncaught errors, for a driver that reports none itself.
function pageHooks() {
  if (window.__sounds) return;
  window.__sounds = [];
  window.__errors = [];
  addEventListener("error", event => window.__errors.push(String(event.message || event.error)));
  addEventListener("unhandledrejection", event => window.__errors.push(String(event.reason)));
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...when) {
    const buffer = this.buffer, data = buffer.getChannelData(0), bytes = new Uint8Array(data.length);
    let exact = true;
    for (let i = 0; i < data.length; ++i) {
      const value = data[i] * 128 + 128;
      exact &&= Number.isInteger(value) && value >= 0 && value < 256;
      bytes[i] = value;
    }
    const sound = { rate: buffer.sampleRate, contextRate: this.context.sampleRate,
                    channels: buffer.numberOfChannels, exact, bytes, ended: false };
    this.addEventListener("ended", () => { sound.ended = true; });
    window.__sounds.push(sound);
    window.__context = this.context;
    return start.apply(this, when);
  };
}

const desktopSound = name => desktopSamples(reference, name);
// The page hands its samples over as base64; the shared check reads them as bytes.
const heard = got => got && { ...got, bytes: [...Buffer.from(got.samples, "base64")] };

// One engine's page, as the rows below use it; the drivers fill in open, run, click, keys, shot.
class Page {
  async init() {
    this.screen = await this.run(() => {
      const r = document.getElementById("screen").getBoundingClientRect();
      return { x: r.left, y: r.top, scale: r.width / 762 };
    });
  }
  at([x, y]) {
    return [this.screen.x + x * this.screen.scale, this.screen.y + y * this.screen.scale];
  }
  press(where) {
    return this.click(...this.at(where));
  }
  async waitFor(what, condition, arg, timeout = 20000) {
    for (const end = Date.now() + timeout; Date.now() < end; await sleep(100))
      if (await this.run(condition, arg)) return true;
    throw new Error(`waited ${timeout / 1000} s for ${what}`);
  }
  soundCount() {
    return this.run(() => window.__sounds.length);
  }
  async waitForSounds(count, timeout) {
    try {
      return await this.waitFor(`${count} sounds`, n => window.__sounds.length >= n, count, timeout);
    } catch (error) {
      await this.picture(`${this.name}-waiting-${count}.png`).catch(() => {});
      throw error;
    }
  }
  sound(index) {
    return this.run(i => {
      const s = window.__sounds[i];
      if (!s) return null;
      let text = "";
      for (let at = 0; at < s.bytes.length; at += 8192) text += String.fromCharCode(...s.bytes.subarray(at, at + 8192));
      return { rate: s.rate, contextRate: s.contextRate, channels: s.channels, exact: s.exact, samples: btoa(text) };
    }, index);
  }
  // Qt's windows as the page shows them, the main window and a message box over it, each as its
  // place in the page.
  windows() {
    return this.run(() => {
      const found = [];
      const look = root => {
        for (const element of root.querySelectorAll("*")) {
          if (element.shadowRoot) look(element.shadowRoot);
          if (element.classList.contains("qt-window") && getComputedStyle(element).display !== "none") {
            const r = element.getBoundingClientRect();
            found.push({ right: r.right, bottom: r.bottom, area: r.width * r.height });
          }
        }
      };
      look(document.getElementById("screen"));
      return found;
    });
  }
  async boxShown(ms) {
    for (const end = Date.now() + ms; Date.now() < end; await sleep(100))
      if ((await this.windows()).length > 1) return true;
    return false;
  }
  // The one button of the open message box, at its right end.
  async pressBoxButton() {
    const box = (await this.windows()).reduce((a, b) => (a.area <= b.area ? a : b));
    await this.click(box.right - 50, box.bottom - 22);
  }
  errors() {
    return this.run(() => window.__errors.slice());
  }
  async picture(name) {
    const png = await this.shot();
    if (seen && name) writeFileSync(join(seen, name), png);
    return readPng(png);
  }
  // The window's pixel at a window place, from a screenshot of the page.
  pixel({ width, pixels }, x, y) {
    const [px, py] = this.at([x, y]).map(Math.round), i = 4 * (py * width + px);
    return [pixels[i], pixels[i + 1], pixels[i + 2]];
  }
  async startShown(name) {
    const shot = await this.picture(name);
    for (let x = 280; x < 340; ++x) {
      const [r, g, b] = this.pixel(shot, x, 484);
      if (r > 200 && g < 60 && b < 60) return true;
    }
    return false;
  }
  // Where the red bridge's left edge is on the lower string, in window pixels.
  async bridge(name) {
    const shot = await this.picture(name);
    for (let x = 0; x < WIDTH; ++x) {
      const [r, g, b] = this.pixel(shot, x, 245);
      if (r > 200 && g < 40 && b < 40) return x;
    }
    return -1;
  }
}

class FirefoxPage extends Page {
  static async launch(environment) {
    const page = new FirefoxPage();
    page.browser = await puppeteer.launch({
      browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true, env: environment,
      extraPrefsFirefox: { "intl.accept_languages": "da-DK, da", "intl.locale.requested": "da" },
    });
    page.page = await page.browser.newPage();
    await page.page.setViewport({ width: 1280, height: 800 });
    page.pageErrors = [];
    page.page.on("pageerror", error => page.pageErrors.push(String(error)));
    await page.page.evaluateOnNewDocument(pageHooks);
    return page;
  }
  open(address) {
    this.pageErrors = [];
    return this.page.goto(address);
  }
  run(fn, arg) {
    return this.page.evaluate(fn, arg);
  }
  click(x, y) {
    return this.page.mouse.click(x, y);
  }
  async keys(list) {
    for (const key of list) await this.page.keyboard.press(key);
  }
  shot() {
    return this.page.screenshot({ type: "png" });
  }
  async errors() {
    return [...this.pageErrors, ...(await super.errors())];
  }
  close() {
    return this.browser.close();
  }
}

// Classic WebDriver over HTTP: what WebKitWebDriver speaks. It has no script that runs before the
// page's own, so the hooks go in once the page has loaded, before the first click makes a sound.
const KEYS = { Backspace: "\uE003", Enter: "\uE007", Tab: "\uE004" };
class WebKitPage extends Page {
  static async launch(environment) {
    const page = new WebKitPage();
    page.port = 4444 + (process.pid % 1000);
    page.driver = spawn("WebKitWebDriver", [`--port=${page.port}`], { env: environment, stdio: ["ignore", "ignore", "inherit"] });
    await waitForPort(page.port);
    const binary = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", "/usr/lib/x86_64-linux-gnu/webkitgtk-6.0/MiniBrowser"].find(existsSync);
    const { sessionId } = await page.call("POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation"] } } },
    });
    page.base = `/session/${sessionId}`;
    await page.call("POST", `${page.base}/window/rect`, { width: 1280, height: 800 });
    return page;
  }
  async call(method, path, body) {
    const response = await fetch(`http://127.0.0.1:${this.port}${path}`, {
      method, headers: { "Content-Type": "application/json" }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  }
  async open(address) {
    await this.call("POST", `${this.base}/url`, { url: address });
    await this.run(pageHooks);
  }
  run(fn, arg) {
    return this.call("POST", `${this.base}/execute/sync`, { script: `return (${fn})(arguments[0]);`, args: [arg ?? null] });
  }
  click(x, y) {
    return this.call("POST", `${this.base}/actions`, { actions: [{
      type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions: [
        { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 },
        { type: "pointerDown", button: 0 }, { type: "pause", duration: 50 }, { type: "pointerUp", button: 0 }] }] });
  }
  keys(list) {
    const actions = list.flatMap(key => [{ type: "keyDown", value: KEYS[key] || key }, { type: "keyUp", value: KEYS[key] || key }]);
    return this.call("POST", `${this.base}/actions`, { actions: [{ type: "key", id: "keyboard", actions }] });
  }
  async shot() {
    return Buffer.from(await this.call("GET", `${this.base}/screenshot`), "base64");
  }
  async close() {
    await this.call("DELETE", this.base).catch(() => {});
    this.driver.kill();
  }
}

function waitForPort(port, timeout = 15000) {
  const end = Date.now() + timeout;
  return new Promise((resolve, reject) => {
    const attempt = () => {
      const socket = createConnection(port, "127.0.0.1", () => { socket.end(); resolve(); });
      socket.on("error", () => (Date.now() > end ? reject(new Error(`nothing answers on ${port}`)) : setTimeout(attempt, 100)));
    };
    attempt();
  });
}

// A private X server and sound server, ended with the test.
async function services() {
  const folder = mkdtempSync(join(tmpdir(), "tonavik-engines-"));
  const children = [];
  const display = `:${90 + (process.pid % 100)}`;
  children.push(spawn("Xvfb", [display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], { stdio: "ignore" }));
  const socket = join(folder, "pulse");
  writeFileSync(join(folder, "pulse.pa"), "load-module module-null-sink sink_name=tonavik\n" +
                `load-module module-native-protocol-unix auth-anonymous=1 socket=${socket}\n`);
  children.push(spawn("pulseaudio", ["--daemonize=no", "-n", "-F", join(folder, "pulse.pa"), "--exit-idle-time=-1",
                                     "--use-pid-file=no", "--realtime=no", "--high-priority=no"],
                      { stdio: "ignore", env: { ...process.env, HOME: folder } }));
  for (const end = Date.now() + 10000; !existsSync(socket) || !existsSync(`/tmp/.X11-unix/X${display.slice(1)}`); await sleep(50))
    if (Date.now() > end) throw new Error("Xvfb or PulseAudio did not start");
  const environment = { ...process.env, DISPLAY: display, PULSE_SERVER: `unix:${socket}`, HOME: folder,
                        LANGUAGE: "da", XDG_RUNTIME_DIR: folder };
  return { environment, stop: () => children.forEach(child => child.kill()) };
}

// The page loaded afresh and its prompt passed; then START, once the greeting has ended.
async function begin(name, page) {
  page.name = name;
  await page.open(url);
  await page.waitFor("the prompt", () => { const p = document.getElementById("prompt"); return p && !p.hidden; }, null, 30000);
  await page.init();
}
async function started(name, page) {
  await begin(name, page);
  await page.press(place.blank);
  await page.waitForSounds(1);
  // The greeting ends when the output has played it, which on a busy machine may start late.
  await page.waitFor("the greeting's end", () => window.__sounds[0].ended, null, 15000);
  await sleep(300);
  await page.press(place.start);
  for (const end = Date.now() + 5000; await page.startShown(); await sleep(250))
    if (Date.now() > end) throw new Error("START stayed after its click");
}
// After START, the single-strings sequence, and a click during its first sound.
async function clickDuringSequence(name, page, where) {
  await started(name, page);
  await page.press(place.single);
  await page.waitForSounds(2);
  await sleep(300);
  await page.press(where);
}
async function noErrors(name, page, what) {
  const errors = await page.errors();
  check(errors.length === 0 && (await page.run(() => document.getElementById("loading").hidden)),
        `${name}: ${what}: no errors in the page (${errors.join("; ")})`);
}

async function greetingAndLyt(name, page) {
  await begin(name, page);
  check(await page.run(() => document.getElementById("prompt-text").textContent) === "Klik eller tryk her for at begynde",
        `${name}: the prompt in Danish`);
  check(await page.soundCount() === 0, `${name}: no sound before the pupil's click`);
  await page.press(place.start);
  check(await page.run(() => document.getElementById("prompt").hidden), `${name}: the click passes the prompt`);
  await page.waitForSounds(1);
  const greeting = sameSamples(heard(await page.sound(0)), desktopSound("greeting-0.wav"));
  check(greeting === "", `${name}: the greeting: ${greeting || "the desktop's samples at 22050 Hz"}`);
  await sleep(600);
  await page.picture(`${name}-greeting.png`);
  // Heard, not only handed over: the context plays into the null sink.
  const state = await page.run(() => window.__context.state);
  check(state === "running", `${name}: the audio context runs (${state})`);
  await sleep(2000);
  check(await page.startShown(`${name}-after-greeting.png`), `${name}: the prompt's click reached no control beneath it`);
  await page.press(place.start);
  await sleep(500);
  await page.press(place.together);
  await page.waitForSounds(2);
  const together = sameSamples(heard(await page.sound(1)), desktopSound("together-0.wav"));
  check(together === "", `${name}: Lyt, both strings: ${together || "the desktop's samples"}`);
  await sleep(1000);
  await page.picture(`${name}-lyt.png`);
  await noErrors(name, page, "greeting and Lyt");
}

// The upper string's frequency readout clicked during the single-strings sequence: its message box
// opens after that sound, the sequence plays on, OK closes the box and the next sound plays.
async function messageBox(name, page) {
  await clickDuringSequence(name, page, place.baseReadout);
  const opened = await page.boxShown(3000);
  await page.picture(`${name}-message-box.png`);
  check(opened, `${name}: a message box opens during a sequence`);
  const heard = await page.waitForSounds(6, 20000).catch(() => false);
  check(heard, `${name}: every sound of the sequence is heard (${(await page.soundCount()) - 1} of 5)`);
  await sleep(3500);
  if (opened) await page.pressBoxButton();
  await sleep(500);
  check((await page.windows()).length === 1, `${name}: OK closes it`);
  const before = await page.soundCount();
  await page.press(place.together);
  check(await page.waitForSounds(before + 1, 10000).catch(() => false), `${name}: the next sound plays`);
  await noErrors(name, page, "the message box");
}

// The lower string's length, typed during a sound of the sequence, goes in after it, in the order
// typed: 1000 with four Backspaces and 500 gives 500, and LUK puts the bridge there.
async function typing(name, page) {
  await clickDuringSequence(name, page, place.lengthReadout);
  await page.waitForSounds(6, 10000);
  await page.keys(["Backspace", "Backspace", "Backspace", "Backspace", "5", "0", "0"]);
  await sleep(4000);
  await page.press(place.lengthClose);
  await sleep(500);
  // The bridge of 500 mm stands at 314; its red begins inside the outline.
  const bridge = await page.bridge(`${name}-typed.png`);
  check(bridge === 315, `${name}: 500 typed during a sound puts the bridge at 500 mm (${bridge})`);
  await noErrors(name, page, "typing");
}

// The rows of one engine, each on a page of its own: a row that kills the page leaves the next one
// its chance.
async function engine(which, environment) {
  const name = which === "firefox" ? "Firefox" : "WebKit", began = Date.now();
  let page;
  try {
    page = which === "firefox" ? await FirefoxPage.launch(environment) : await WebKitPage.launch(environment);
    for (const row of [greetingAndLyt, messageBox, typing]) {
      await row(name, page).catch(error => {
        console.log(`FAIL: ${name}, ${row.name}: ${error.message || error}`);
        ++failures;
      });
    }
  } catch (error) {
    console.log(`FAIL: ${name}: ${error.stack || error}`);
    ++failures;
  } finally {
    if (page) await page.close().catch(() => {});
  }
  console.log(`${name}'s rows took ${Math.round((Date.now() - began) / 1000)} s`);
}

// Both engines at once: their rows mostly wait for sounds in real time.
const { environment, stop } = await services();
try {
  await Promise.all(engines.map(which => engine(which, environment)));
} finally {
  stop();
}
console.log(failures ? `engines: ${failures} failed` : "engines: all passed");
process.exit(failures ? 1 : 0);
