// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a pupil meets it, in headless Chromium: the prompt, the window against the desktop's
// picture, the samples WebAudio is given against the desktop's images, a click during a sound, and
// the same on a tablet with touch.
// Usage: node e2e.mjs URL REFERENCE-FOLDER [FOLDER FOR WHAT THE PAGE SHOWED]
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launch, captureSound, desktopSamples, sameSamples, lateOutput, WIDTH, HEIGHT } from "./browser.mjs";
import { readPng } from "./png.mjs";

const [url, reference, seen] = process.argv.slice(2);
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "PASS" : "FAIL"}: ${what}`);
  if (!ok) ++failures;
}

// Places in the window's own pixels, as the desktop has them.
const place = {
  rightArrow: [489, 424], doubleRight: [412, 424], start: [312, 484],
  together: [348, 460], single: [348, 492], lengthField: [644, 228], blank: [300, 290],
  upperFrequency: [708, 160], lengthLuk: [528, 340],
};

const desktopSound = name => desktopSamples(reference, name);

async function screenOf(page) {
  return page.$eval("#screen", element => {
    const r = element.getBoundingClientRect();
    return { x: r.left, y: r.top, scale: r.width / 762 };
  });
}

class Pupil {
  constructor(page, touch) {
    this.page = page;
    this.touch = touch;
  }
  async init() {
    this.screen = await screenOf(this.page);
    if (this.touch) this.cdp = await this.page.context().newCDPSession(this.page);
  }
  at([x, y]) {
    return [this.screen.x + x * this.screen.scale, this.screen.y + y * this.screen.scale];
  }
  async press(where) {
    const [x, y] = this.at(where);
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }
  async hold(where, ms) {
    const [x, y] = this.at(where);
    if (this.touch) {
      await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      await this.page.waitForTimeout(ms);
      await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    } else {
      await this.page.mouse.move(x, y);
      await this.page.mouse.down();
      await this.page.waitForTimeout(ms);
      await this.page.mouse.up();
    }
  }
  // The lower string's length readout, as pixels: a step of the bridge changes it.
  async readout() {
    const { x, y, scale } = this.screen;
    return (await this.page.screenshot({ fullPage: true, clip: { x: x + 617 * scale, y: y + 212 * scale, width: 54 * scale, height: 32 * scale } })).toString("base64");
  }
  async startShown() {
    const { width, pixels } = readPng(await this.picture());
    const y = Math.round(484 * this.screen.scale);
    for (let x = Math.round(280 * this.screen.scale); x < Math.round(340 * this.screen.scale); ++x) {
      const i = 4 * (y * width + x);
      if (pixels[i] > 200 && pixels[i + 1] < 60 && pixels[i + 2] < 60) return true;
    }
    return false;
  }
  async picture() {
    const { x, y, scale } = this.screen;
    return this.page.screenshot({ fullPage: true, clip: { x, y, width: WIDTH * scale, height: HEIGHT * scale } });
  }
  sounds() {
    return this.page.evaluate(() => window.__sounds);
  }
  async waitForSounds(count, timeout = 20000) {
    await this.page.waitForFunction(n => window.__sounds.length >= n, count, { timeout });
    return this.sounds();
  }
  // Where the red bridge's left edge is on the lower string, in window pixels.
  async bridge() {
    const { width, pixels } = readPng(await this.picture());
    const y = Math.round(245 * this.screen.scale);
    for (let x = 0; x < width; ++x) {
      const i = 4 * (y * width + x);
      if (pixels[i] > 200 && pixels[i + 1] < 40 && pixels[i + 2] < 40) return Math.round(x / this.screen.scale);
    }
    return -1;
  }
}

// The browser's FreeType and the desktop's give a few glyphs a pixel of another grey; every place,
// line, picture and colour must be the desktop's.
const GLYPH_PIXELS = 1000;

// How many pixels of two pictures of the same size differ.
function difference(a, b) {
  const [x, y] = [readPng(a), readPng(b)];
  if (x.width !== y.width || x.height !== y.height) return { size: `${x.width}x${x.height} against ${y.width}x${y.height}` };
  let differ = 0;
  for (let i = 0; i < x.pixels.length; i += 4)
    if (x.pixels[i] !== y.pixels[i] || x.pixels[i + 1] !== y.pixels[i + 1] || x.pixels[i + 2] !== y.pixels[i + 2]) ++differ;
  return { differ, of: x.width * x.height };
}

// In the page: the elements of Qt's windows that pass a test, looked for through its shadow roots.
function qtParts() {
  window.__qtParts = test => {
    const found = [];
    const look = root => {
      for (const element of root.querySelectorAll("*")) {
        if (element.shadowRoot) look(element.shadowRoot);
        if (test(element)) found.push(element);
      }
    };
    look(document.getElementById("screen"));
    return found;
  };
}
const shownWindows = () => window.__qtParts(e => e.classList.contains("qt-window") && getComputedStyle(e).display !== "none");

// The windows Qt shows in the page: the main window, and a message box while one is open.
function qtWindows(page) {
  return page.evaluate(`(${shownWindows})().length`);
}

// Where the one button of the open message box is, in the page's pixels: the box's right end.
async function boxButton(page) {
  const [x, y] = await page.evaluate(`(() => {
    const box = (${shownWindows})().map(e => e.getBoundingClientRect()).reduce((a, b) => (a.width * a.height <= b.width * b.height ? a : b));
    return [box.right - 50, box.bottom - 22];
  })()`);
  return [x, y];
}

async function visit(browser, name, options, before) {
  console.log(`# ${name}`);
  // The service worker that keeps the page offline has a test of its own (offline.mjs); here it
  // would only copy the program into its cache beside the rows that time the window.
  const context = await browser.newContext({ serviceWorkers: "block", ...options });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", error => errors.push(String(error)));
  const requests = [];
  page.on("request", request => requests.push(request.url()));
  if (before) await page.addInitScript(...before);
  await page.addInitScript(captureSound);
  await page.addInitScript(qtParts);
  await page.goto(url);
  await page.waitForSelector("#prompt:not([hidden])", { timeout: 30000 });
  const pupil = new Pupil(page, options.hasTouch);
  await pupil.init();
  return { context, page, pupil, errors, requests };
}

async function desktop(browser) {
  const { context, page, pupil, errors, requests } =
    await visit(browser, "mouse, 1280 x 800, Danish", { viewport: { width: 1280, height: 800 }, locale: "da-DK" });
  check(await page.$eval("#prompt-text", e => e.textContent) === "Klik eller tryk her for at begynde", "the prompt in Danish");
  check((await pupil.sounds()).length === 0, "no sound before the pupil's click");
  // The prompt's click lands on START, beneath it; START must stay.
  await pupil.press(place.start);
  check(await page.$eval("#prompt", e => e.hidden), "the click passes the prompt");
  const [greeting] = await pupil.waitForSounds(1);
  check(sameSamples(greeting, desktopSound("greeting-0.wav")) === "", `the greeting: ${sameSamples(greeting, desktopSound("greeting-0.wav")) || "the desktop's samples at 22050 Hz"}`);
  await page.waitForTimeout(600);
  const duringPicture = await pupil.picture();
  if (seen) writeFileSync(join(seen, "browser-greeting.png"), duringPicture);
  const during = difference(duringPicture, readFileSync(join(reference, "greeting.png")));
  check(during.differ <= GLYPH_PIXELS, `the window during the greeting is the desktop's picture (${during.size || `${during.differ} of ${during.of} pixels differ`})`);
  await page.waitForTimeout(4000);
  check(await pupil.startShown(), "the prompt's click reached no control beneath it: START is still there");

  await pupil.press(place.start);
  // The pointer off the controls: a button under it would show its hover light.
  await page.mouse.move(...pupil.at(place.blank));
  await page.waitForTimeout(500);
  const startPicture = await pupil.picture();
  if (seen) writeFileSync(join(seen, "browser-start.png"), startPicture);
  const started = difference(startPicture, readFileSync(join(reference, "start.png")));
  check(started.differ <= GLYPH_PIXELS, `after START the window is the desktop's picture (${started.size || `${started.differ} of ${started.of} pixels differ`})`);

  // Listening to both strings; a click on the right arrow 1 s into the sound waits for its end.
  const readoutBefore = await pupil.readout();
  await pupil.press(place.together);
  let sounds = await pupil.waitForSounds(2);
  const together = sounds[1];
  check(sameSamples(together, desktopSound("together-0.wav")) === "", `both strings: ${sameSamples(together, desktopSound("together-0.wav")) || "the desktop's samples"}`);
  await page.waitForTimeout(1000);
  await pupil.press(place.rightArrow);
  await page.waitForTimeout(700);
  check(await pupil.readout() === readoutBefore, "a click during the sound waits: the length is as it was");
  await page.waitForTimeout(2500);
  check(await pupil.readout() !== readoutBefore, "after the sound the click moves the bridge");

  await pupil.press(place.single);
  sounds = await pupil.waitForSounds(7, 30000);
  const names = ["single-0.wav", "single-1.wav", "single-2.wav", "single-3.wav", "single-4.wav"];
  for (const [i, name] of names.entries()) {
    const problem = sameSamples(sounds[2 + i], desktopSound(name));
    check(problem === "", `single strings, sound ${i + 1}: ${problem || "the desktop's samples"}`);
  }
  // The browser's window made smaller after the start: the window keeps its scale (the page
  // scrolls), and a click still meets the control at its place.
  await page.waitForTimeout(3500);
  await page.setViewportSize({ width: 600, height: 480 });
  await page.waitForTimeout(300);
  await pupil.init();
  check(pupil.screen.scale === 1 && pupil.screen.x >= 0 && pupil.screen.y >= 0,
        `a smaller browser window leaves the window whole (${pupil.screen.scale.toFixed(3)})`);
  const readoutSmall = await pupil.readout();
  await pupil.press(place.rightArrow);
  await page.waitForTimeout(300);
  check(await pupil.readout() !== readoutSmall, "there a click on the arrow moves the bridge");
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  const origin = new URL(url).origin;
  check(requests.every(r => r.startsWith(origin)), "nothing is asked of any server but the page's own");
  check(await page.evaluate(() => localStorage.length === 0 && sessionStorage.length === 0), "nothing kept in the browser's storage");
  await context.close();
}

async function tablet(browser) {
  const { context, page, pupil, errors } = await visit(browser, "touch, 600 x 960 upright, Swedish", {
    viewport: { width: 600, height: 960 }, hasTouch: true, isMobile: true, locale: "sv-SE",
  });
  check(await page.$eval("#prompt-text", e => e.textContent) === "Klicka eller tryck här för att börja", "the prompt in Swedish");
  check(Math.abs(pupil.screen.scale - 600 / 762) < 0.01, `the window scaled to fit (${pupil.screen.scale.toFixed(3)})`);
  await pupil.press(place.blank);
  const [greeting] = await pupil.waitForSounds(1);
  check(sameSamples(greeting, desktopSound("greeting-0.wav")) === "", `a tap passes the prompt and the greeting plays: ${sameSamples(greeting, desktopSound("greeting-0.wav")) || "the desktop's samples"}`);
  await page.waitForTimeout(4500);
  await pupil.press(place.start);
  await page.waitForTimeout(500);

  // A finger held on the double arrow moves the bridge step after step, as long as it is held.
  const atStart = await pupil.bridge();
  const [x, y] = pupil.at(place.doubleRight);
  await pupil.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await page.waitForTimeout(500);
  const early = await pupil.bridge();
  await page.waitForTimeout(1000);
  const late = await pupil.bridge();
  await pupil.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForTimeout(300);
  const released = await pupil.bridge();
  await page.waitForTimeout(700);
  const later = await pupil.bridge();
  check(atStart < early && early < late && released === later,
        `holding the double arrow repeats until the finger lifts (${atStart} -> ${early} -> ${late}, then ${later})`);

  // A tap during the sound waits for its end.
  await pupil.press(place.together);
  await pupil.waitForSounds(2);
  await page.waitForTimeout(1000);
  const beforeTap = await pupil.readout();
  await pupil.press(place.rightArrow);
  await page.waitForTimeout(700);
  check(await pupil.readout() === beforeTap, "a tap during the sound waits");
  await page.waitForTimeout(2500);
  check(await pupil.readout() !== beforeTap, "after the sound the tap moves the bridge");

  // The length field takes the focus into an editable element: what brings up a tablet's keyboard.
  await pupil.press(place.lengthField);
  await page.waitForTimeout(300);
  const focused = await page.evaluate(() => {
    let element = document.activeElement;
    while (element && element.shadowRoot && element.shadowRoot.activeElement) element = element.shadowRoot.activeElement;
    return element ? element.tagName : "";
  });
  check(focused === "INPUT" || focused === "TEXTAREA", `a tap on the length field focuses an editable element (${focused})`);

  // No zoom from a pinch, no menu from a long press.
  await pupil.cdp.send("Input.synthesizePinchGesture", { x: 300, y: 400, scaleFactor: 2, gestureSourceType: "touch" });
  await page.waitForTimeout(300);
  check(await page.evaluate(() => window.visualViewport.scale) === 1, "a pinch does not zoom the page");
  const menus = await page.evaluate(() => {
    window.__menus = 0;
    document.addEventListener("contextmenu", event => { if (!event.defaultPrevented) ++window.__menus; }, { capture: false });
    return 0;
  });
  await pupil.hold(place.blank, 1200);
  check(await page.evaluate(() => window.__menus) === menus, "a long press opens no menu");
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

// The page's own words in the language the program will speak, from the browser's languages.
async function pageLanguages(browser) {
  const rows = [
    ["nn-NO", "nn", "Klikk eller trykk her for å byrje"],
    ["nb-NO", "nb", "Klikk eller trykk her for å begynne"],
    ["no", "nb", "Klikk eller trykk her for å begynne"],
    ["fi-FI", "fi", "Aloita napsauttamalla tai napauttamalla tästä"],
    ["sv-FI", "sv", "Klicka eller tryck här för att börja"],
    ["is-IS", "is", "Smelltu eða pikkaðu hér til að byrja"],
    ["fo-FO", "da", "Klik eller tryk her for at begynde"],
  ];
  for (const [locale, language, prompt] of rows) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale });
    const page = await context.newPage();
    await page.goto(url);
    // Loaded whole, so that closing the page cuts no download short.
    await page.waitForSelector("#prompt:not([hidden])", { timeout: 30000 });
    const shown = await page.evaluate(() => [document.documentElement.lang, document.getElementById("prompt-text").textContent]);
    check(shown[0] === language && shown[1] === prompt, `browser in ${locale}: the page in ${language} (${shown.join(": ")})`);
    await context.close();
  }
}

// Until the box of a readout opens or MS have gone.
async function boxShown(page, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(100))
    if ((await qtWindows(page)) > 1) return true;
  return false;
}

// Past the prompt with a click, the greeting heard, START pressed: the lesson as a pupil begins it.
async function begun(browser, name, options = {}, before) {
  const visited = await visit(browser, name, { viewport: { width: 1280, height: 800 }, locale: "da-DK", ...options }, before);
  await visited.pupil.press(place.blank);
  await visited.pupil.waitForSounds(1);
  await visited.page.waitForTimeout(2600);
  await visited.pupil.press(place.start);
  await visited.page.waitForTimeout(400);
  return visited;
}

// The prompt is a button: it has the focus, Enter passes it, and no key pressed at it reaches the
// window (Tab there moved the focus onto a readout, and Enter then opened its box).
async function keyboard(browser) {
  const { context, page, pupil, errors } = await visit(browser, "the prompt from the keyboard", { viewport: { width: 1280, height: 800 }, locale: "da-DK" });
  check(await page.evaluate(() => document.activeElement && document.activeElement.id === "prompt"), "the prompt has the focus");
  for (const key of ["Tab", "Tab", "7", "Enter"]) await page.keyboard.press(key);
  check(await page.$eval("#prompt", e => e.hidden), "Enter passes the prompt");
  const [greeting] = await pupil.waitForSounds(1, 10000);
  check(sameSamples(greeting, desktopSound("greeting-0.wav")) === "", "then the greeting plays");
  check(!(await boxShown(page, 3500)), "no key pressed at the prompt reached the window");
  check(await pupil.startShown(), "START is still there");
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

// A readout clicked while the single strings sound: its box opens after that sound, the sequence
// plays on, OK closes the box, and the next sounds play.
async function boxDuringSequence(browser) {
  const { context, page, pupil, errors } = await begun(browser, "a message box during a sequence");
  await pupil.press(place.single);
  await pupil.waitForSounds(2);
  await page.waitForTimeout(300);
  await pupil.press(place.upperFrequency);
  check(await boxShown(page, 3000), "the box opens");
  if (seen) writeFileSync(join(seen, "browser-box.png"), await page.screenshot());
  const sounds = await pupil.waitForSounds(6, 20000).catch(() => pupil.sounds());
  check(sounds.length === 6 && sounds.slice(1).every(s => !s.cut), `all five sounds of the sequence are heard (${sounds.length - 1})`);
  await page.waitForTimeout(3500);
  await page.mouse.click(...(await boxButton(page)));
  await page.waitForTimeout(500);
  check((await qtWindows(page)) === 1, "OK closes the box");
  await pupil.press(place.together);
  const after = await pupil.waitForSounds(7, 10000).catch(() => pupil.sounds());
  check(after.length === 7, "the next sound plays");
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

// Keys and typed text during a sound come after it, in their order: Backspace four times and "500"
// in "1000" give 500; Ctrl+A and "8" during a sound, "00" after it, give 800.
async function typing(browser) {
  const { context, page, pupil, errors } = await begun(browser, "typing during a sound");
  const during = async (count, keys) => {
    await pupil.press(place.single);
    await pupil.waitForSounds(count + 1);
    await page.waitForTimeout(300);
    await pupil.press(place.lengthField);
    await pupil.waitForSounds(count + 3);
    await page.waitForTimeout(150);
    for (const key of keys) await page.keyboard.press(key);
    await pupil.waitForSounds(count + 5, 15000);
    await page.waitForTimeout(3400);
  };
  await during(1, ["Backspace", "Backspace", "Backspace", "Backspace", "5", "0", "0"]);
  await pupil.press(place.lengthLuk);
  await page.waitForTimeout(500);
  let bridge = await pupil.bridge();
  check(Math.abs(bridge - 315) <= 1, `Backspace x 4, "500": the bridge at 500 mm (${bridge})`);
  await during(6, ["Control+A", "8"]);
  await page.keyboard.type("00");
  await pupil.press(place.lengthLuk);
  await page.waitForTimeout(500);
  bridge = await pupil.bridge();
  check(Math.abs(bridge - 149) <= 1 && (await qtWindows(page)) === 1, `Ctrl+A, "8", then "00": the bridge at 800 mm (${bridge})`);
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

// An output that comes up 1.5 s after the sound is started still hears the whole greeting.
async function lateStart(browser) {
  const { context, page, pupil, errors } = await visit(browser, "an output that starts late", { viewport: { width: 1280, height: 800 }, locale: "da-DK" }, [lateOutput, 1500]);
  await pupil.press(place.blank);
  await pupil.waitForSounds(1);
  await page.waitForTimeout(5000);
  const [greeting] = await pupil.sounds();
  check(greeting.ended && !greeting.cut, `the greeting is heard whole (${greeting.ended ? "ended" : "not ended"}${greeting.cut ? ", cut" : ""})`);
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

// A pupil's storm: clicks all over the window and keys, during both sequences.
async function storm(browser) {
  const { context, page, pupil, errors } = await begun(browser, "a storm of clicks and keys");
  let seed = 36;
  const random = n => ((seed = (seed * 1103515245 + 12345) % 2147483648) % n);
  const keys = ["Tab", "Space", "Enter", "Backspace", "5", "0", "ArrowLeft", "Escape", "Control+A"];
  // Every control now and then, the readouts whose boxes open among them, and anywhere else.
  const controls = [place.upperFrequency, place.lengthField, [708, 228], place.lengthLuk, place.rightArrow,
                    place.doubleRight, place.together, place.single, [30, 30]];
  for (const sequence of [place.single, place.together, place.single]) {
    await pupil.press(sequence);
    for (let i = 0; i < 25; ++i) {
      const what = random(4);
      if (what === 0) await pupil.press(controls[random(controls.length)]);
      else if (what === 1) await pupil.press([random(762), random(524)]);
      else await page.keyboard.press(keys[random(keys.length)]);
      await page.waitForTimeout(random(150));
    }
  }
  await page.waitForTimeout(2000);
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

// A phone upright: the window no smaller than 65 %, the page scrolls under two fingers, and one
// finger on the window is still a click.
async function phone(browser) {
  const { context, page, pupil, errors } = await visit(browser, "a phone, 360 x 640", {
    viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true, locale: "da-DK",
  });
  check(Math.abs(pupil.screen.scale - 0.65) < 0.005, `the window at 65 % (${pupil.screen.scale.toFixed(3)})`);
  await pupil.press(place.blank);
  await pupil.waitForSounds(1);
  await page.waitForTimeout(3000);
  await pupil.press(place.start);
  await page.waitForTimeout(500);
  const tapped = await pupil.sounds();
  await pupil.press(place.together);
  await page.waitForTimeout(3800);
  check((await pupil.sounds()).length === tapped.length + 1, "one finger on a button is a click");
  const cdp = pupil.cdp;
  const fingers = dx => [{ x: 250 + dx, y: 300, id: 1 }, { x: 300 + dx, y: 330, id: 2 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(0) });
  for (let dx = -20; dx >= -120; dx -= 20)
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(dx) });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForTimeout(300);
  const scrolled = await page.evaluate(() => window.scrollX);
  check(scrolled > 50, `two fingers scroll the page (${scrolled} px)`);
  await pupil.init();
  const before = await pupil.sounds();
  await pupil.press(place.together);
  await page.waitForTimeout(1000);
  check((await pupil.sounds()).length === before.length + 1, "after the scroll too");
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

// A download that fails says what happened and offers to try again.
async function failedDownload(browser) {
  console.log("# failed downloads");
  // A service worker would answer from what it keeps, past the held and failed downloads.
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: "da-DK",
                                             serviceWorkers: "block" });
  const page = await context.newPage();
  await page.route("**/tonavik.*.wasm", route => route.fulfill({ status: 404, body: "" }));
  await page.goto(url);
  await page.waitForTimeout(3000);
  let said = await page.$eval("#loading-text", e => e.textContent);
  check(/findes ikke/.test(said), `a missing tonavik.wasm is named (${said})`);
  check(await page.$eval("#retry", e => !e.hidden).catch(() => false), "with a button to try again");
  await page.unroute("**/tonavik.*.wasm");
  // Cut halfway: the server's answer ends with half of the program's bytes.
  await page.route("**/tonavik.*.wasm", async route => {
    const whole = await route.fetch();
    const body = await whole.body();
    await route.fulfill({ status: 200, contentType: "application/wasm", body: body.subarray(0, body.length >> 1) });
  });
  await page.goto(url);
  await page.waitForTimeout(4000);
  said = await page.$eval("#loading-text", e => e.textContent);
  check(/[Ff]orbindelsen/.test(said), `a cut connection is named (${said})`);
  await page.unroute("**/tonavik.*.wasm");
  await page.click("#retry").catch(() => {});
  check(await page.waitForSelector("#prompt:not([hidden])", { timeout: 30000 }).then(() => true, () => false), "trying again starts the program");
  // A server that holds the program back: said after a while (here 1 s, 15 s for a pupil), and the
  // page goes on waiting for it.
  await page.addInitScript(() => { globalThis.tonavikStallMs = 1000; });
  await page.route("**/tonavik.*.wasm", async route => {
    await new Promise(resolve => setTimeout(resolve, 3000));
    await route.continue();
  });
  await page.goto(url);
  await page.waitForTimeout(2200);
  said = await page.$eval("#loading-text", e => e.textContent);
  check(/står stille/.test(said), `a download that stands still says so (${said})`);
  check(await page.waitForSelector("#prompt:not([hidden])", { timeout: 30000 }).then(() => true, () => false), "and the program starts when the rest comes");
  await context.close();
}

// At the browser's zoom or a screen's scale of 125, 150 and 175 %, every pixel of the window on the
// screen is the pixel Qt drew, and none is the page's grey.
async function scaled(browser, factor) {
  const { context, page, errors } = await visit(browser, `at ${factor * 100} %`, { viewport: { width: 1280, height: 800 }, locale: "da-DK", deviceScaleFactor: factor });
  await page.mouse.click(640, 400);
  await page.waitForTimeout(3500);
  const drawn = await page.evaluate(() => {
    const [canvas] = window.__qtParts(e => e.tagName === "CANVAS" && e.classList.contains("qt-window-content"));
    const r = canvas.getBoundingClientRect();
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    return { x: r.left, y: r.top, width: canvas.width, height: canvas.height, cssWidth: r.width, pixels: Array.from(data) };
  });
  const shot = readPng(await page.screenshot({ clip: { x: drawn.x, y: drawn.y, width: drawn.width / factor, height: drawn.height / factor } }));
  let differ = 0, grey = 0;
  const same = shot.width === drawn.width && shot.height === drawn.height;
  if (same)
    for (let i = 0; i < shot.pixels.length; i += 4) {
      if (shot.pixels[i] !== drawn.pixels[i] || shot.pixels[i + 1] !== drawn.pixels[i + 1] || shot.pixels[i + 2] !== drawn.pixels[i + 2]) ++differ;
      if (shot.pixels[i] === 192 && shot.pixels[i + 1] === 192 && shot.pixels[i + 2] === 192 && drawn.pixels[i] !== 192) ++grey;
    }
  if (seen && same && differ) {
    writeFileSync(join(seen, `browser-${factor * 100}.png`), await page.screenshot({ clip: { x: drawn.x, y: drawn.y, width: drawn.width / factor, height: drawn.height / factor } }));
    const shown = [];
    for (let i = 0; i < shot.pixels.length && shown.length < 8; i += 4 * 997 * 7)
      if (shot.pixels[i] !== drawn.pixels[i]) shown.push(`${(i / 4) % shot.width},${Math.floor(i / 4 / shot.width)}: ${Array.from(shot.pixels.slice(i, i + 4))} against ${drawn.pixels.slice(i, i + 4)}`);
    console.log(`  differing, for instance: ${shown.join("; ")}`);
  }
  // Chromium lays boxes out in 64ths of a CSS pixel: a width such as 953 / 1.25 comes that near.
  const whole = v => Math.abs(v * factor - Math.round(v * factor)) < 0.03;
  check(whole(drawn.x) && whole(drawn.y) && whole(drawn.cssWidth), `the canvas lies on whole device pixels (${drawn.x * factor}, ${drawn.y * factor}, ${drawn.cssWidth * factor} wide)`);
  check(same && differ === 0, `every pixel is the one Qt drew (${same ? `${differ} differ` : `${shot.width}x${shot.height} against ${drawn.width}x${drawn.height}`})`);
  check(same && grey === 0, `no seam of the page's grey (${grey})`);
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
  await context.close();
}

const browser = await launch();
const rows = [pageLanguages, desktop, tablet, phone, keyboard, boxDuringSequence, typing, lateStart, storm, failedDownload,
              b => scaled(b, 1.25), b => scaled(b, 1.5), b => scaled(b, 1.75)];
for (const row of rows) {
  try {
    await row(browser);
  } catch (error) {
    console.log(`FAIL: ${error.stack || error}`);
    ++failures;
    for (const context of browser.contexts()) await context.close().catch(() => {});
  }
}
await browser.close();
console.log(failures ? `${failures} failed` : "all passed");
process.exit(failures ? 1 : 0);
