// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build on a classroom Chromebook's profile, in Debian's headless Chromium: the
// processor 4 times slower and the network at 20 Mbit/s with 20 ms round trips. The page's first
// painted window, cold (nothing kept) and warm (the second load), over plain http and over https;
// what a load downloads over each; the click on "Lyt" to the first sample handed to WebAudio.
// The server is a name that is not local, since Chromium asks for brotli on localhost.
// Usage: node web_classroom.mjs HTTP-URL HTTPS-URL HOST-RULES SPKI-HASH [RUNS]
import { launch, captureSound } from "../tests/web/browser.mjs";

const [httpUrl, httpsUrl, hostRules, spki, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const GOALS = { cold: 2000, warm: 1000, download: 3e6, click: 60 };

// Marks the first animation frame in which a window's canvas holds a drawn pixel.
function watchFirstFrame() {
  const look = () => {
    const shadow = document.querySelector("#qt-shadow-container")?.shadowRoot;
    for (const canvas of shadow ? shadow.querySelectorAll("canvas") : []) {
      if (canvas.width < 100) continue;
      const context = canvas.getContext("2d");
      if (context && context.getImageData(canvas.width >> 1, canvas.height >> 2, 1, 1).data[3] > 0) {
        window.__firstFrame = performance.now();
        return;
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
  // The moment the pupil lets go of the mouse, which is when a button acts.
  document.addEventListener("pointerup", event => { window.__released = event.timeStamp; }, true);
}

const browser = await launch([`--host-resolver-rules=${hostRules}`, `--ignore-certificate-errors-spki-list=${spki}`]);

async function classroom(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 20, downloadThroughput: 2.5e6, uploadThroughput: 2.5e6 });
  let bytes = 0;
  const encodings = {};
  cdp.on("Network.responseReceived", ({ response }) => {
    if (!response.url.startsWith("http")) return;
    const name = new URL(response.url).pathname.split("/").pop() || "index.html";
    encodings[name.replace(/\.[0-9a-f]{12}\./, ".")] = response.headers["content-encoding"] || response.headers["Content-Encoding"] || "none";
  });
  cdp.on("Network.loadingFinished", event => { bytes += event.encodedDataLength; });
  return { page, cdp, measured: () => ({ bytes, encodings }), reset: () => { bytes = 0; } };
}

async function firstFrame(page, load) {
  await load();
  await page.waitForFunction(() => window.__firstFrame, null, { timeout: 120000, polling: 50 });
  return page.evaluate(() => window.__firstFrame);
}

const median = values => [...values].sort((a, b) => a - b)[values.length >> 1];

async function loads(url, secure) {
  const cold = [], warm = [];
  let download;
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    await context.addInitScript(watchFirstFrame);
    const { page, measured, reset } = await classroom(context);
    cold.push(await firstFrame(page, () => page.goto(url)));
    if (run === 0) download = { ...measured() };
    await page.waitForSelector("#prompt:not([hidden])", { timeout: 120000 });
    if (secure) {
      // The service worker keeps its files once the program has loaded.
      await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.active, null,
                                 { timeout: 120000, polling: 200 });
    }
    // The compiled module is written to the cache a moment after it was compiled.
    await page.waitForTimeout(2000);
    reset();
    warm.push(await firstFrame(page, () => page.reload()));
    if (run === 0) download.warm = measured().bytes;
    await context.close();
  }
  return { cold, warm, download };
}

async function clickToSample(url) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  await context.addInitScript(watchFirstFrame);
  await context.addInitScript(captureSound);
  const { page } = await classroom(context);
  await page.goto(url);
  await page.waitForSelector("#prompt:not([hidden])", { timeout: 120000 });
  const screen = await page.$eval("#screen", e => { const r = e.getBoundingClientRect(); return { x: r.left, y: r.top }; });
  const click = ([x, y]) => page.mouse.click(screen.x + x, screen.y + y);
  await click([312, 484]);
  await page.waitForFunction(() => window.__sounds.length >= 1, null, { timeout: 60000 });
  await page.waitForTimeout(5000);
  await click([312, 484]); // START
  await page.waitForTimeout(1000);
  const times = [];
  for (let run = 0; run < runs; ++run) {
    await click([348, 460]); // "Lyt til de to strenge slået an samtidig!"
    await page.waitForFunction(n => window.__sounds.length >= n, run + 2, { timeout: 60000 });
    times.push(await page.evaluate(() => window.__sounds.at(-1).at - window.__released));
    await page.waitForTimeout(3800);
  }
  await context.close();
  return times;
}

const ms = value => `${value.toFixed(0)} ms`;
const mb = value => `${(value / 1e6).toFixed(2)} MB`;
const within = (value, goal) => (value <= goal ? "within" : "OUTSIDE");
let outside = 0;
for (const [name, url, secure] of [["http", httpUrl, false], ["https", httpsUrl, true]]) {
  const { cold, warm, download } = await loads(url, secure);
  const [c, w] = [median(cold), median(warm)];
  outside += (c > GOALS.cold) + (w > GOALS.warm) + (download.bytes > GOALS.download);
  console.log(`${name}: first painted window cold ${ms(c)} (${cold.map(ms).join(", ")}; goal ${GOALS.cold}: ${within(c, GOALS.cold)}), ` +
              `warm ${ms(w)} (${warm.map(ms).join(", ")}; goal ${GOALS.warm}: ${within(w, GOALS.warm)})`);
  console.log(`${name}: downloaded ${mb(download.bytes)} cold (goal 3 MB: ${within(download.bytes, GOALS.download)}), ` +
              `${mb(download.warm)} warm; encodings ${JSON.stringify(download.encodings)}`);
}
const clicks = await clickToSample(httpsUrl);
const click = median(clicks);
outside += click > GOALS.click;
console.log(`click on Lyt to the first sample handed to WebAudio: median ${ms(click)} (${clicks.map(ms).join(", ")}; ` +
            `goal ${GOALS.click}: ${within(click, GOALS.click)})`);
await browser.close();
console.log(outside ? `${outside} figures OUTSIDE their goals` : "within every goal");
