// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a pupil meets it, in headless Chromium: the prompt, the window against the desktop's
// picture, the samples WebAudio is given against the desktop's images, a click during a sound, and
// the same on a tablet with touch.
// Usage: node e2e.mjs URL REFERENCE-FOLDER [FOLDER FOR WHAT THE PAGE SHOWED]
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launch, captureSound, desktopSamples, sameSamples, WIDTH, HEIGHT } from "./browser.mjs";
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

async function visit(browser, name, options) {
  console.log(`# ${name}`);
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", error => errors.push(String(error)));
  const requests = [];
  page.on("request", request => requests.push(request.url()));
  await page.addInitScript(captureSound);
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

const browser = await launch();
try {
  await desktop(browser);
  await tablet(browser);
} catch (error) {
  console.log(`FAIL: ${error.stack || error}`);
  ++failures;
} finally {
  await browser.close();
}
console.log(failures ? `${failures} failed` : "all passed");
process.exit(failures ? 1 : 0);
