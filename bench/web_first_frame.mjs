// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build for a classroom Chromebook: from navigation to the window's first painted frame
// in headless Chromium from a local server (goal: 3 s), and what the page downloads, compressed
// (goal: at most 7.1 MB). Usage: node web_first_frame.mjs URL FOLDER [RUNS]
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { launch } from "../tests/web/browser.mjs";

const [url, folder, runsText] = process.argv.slice(2);
const runs = Number(runsText || 7);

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
}

const browser = await launch();
const times = [];
let transferred = 0;
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.addInitScript(watchFirstFrame);
  let bytes = 0;
  page.on("response", async response => {
    const length = Number(response.headers()["content-length"] || 0);
    bytes += length;
  });
  await page.goto(url);
  await page.waitForFunction(() => window.__firstFrame, null, { timeout: 30000, polling: 50 });
  times.push(await page.evaluate(() => window.__firstFrame));
  transferred = bytes;
  await context.close();
}
await browser.close();

times.sort((a, b) => a - b);
const median = times[times.length >> 1];
const sizeOf = suffix => ["index.html", "tonavik.js", "tonavik.wasm"]
  .reduce((sum, file) => sum + statSync(join(folder, file + suffix)).size, 0);
const mb = bytes => (bytes / 1e6).toFixed(2) + " MB";
console.log(`first painted frame after navigation: median ${median.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, ` +
            `slowest ${times[times.length - 1].toFixed(0)} ms over ${runs} loads (goal: 3000 ms)`);
console.log(`download: ${mb(transferred)} as served (brotli), ${mb(sizeOf(".gz"))} with gzip, ${mb(sizeOf(""))} uncompressed ` +
            `(goal: 7.1 MB compressed)`);
console.log(`the whole folder: ${mb(readdirSync(folder).reduce((sum, f) => sum + (statSync(join(folder, f)).isFile() ? statSync(join(folder, f)).size : 0), 0))}`);
console.log(median <= 3000 && transferred <= 7.1e6 ? "within both goals" : "OUTSIDE A GOAL");
