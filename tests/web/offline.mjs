// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a classroom keeps it, in headless Chromium: installable, opened and played with the
// network off after one load, and a new version on the server taken whole at the next load.
// Usage: node offline.mjs URL REFERENCE-FOLDER SERVED-LINK NEXT-VERSION-FOLDER -- SERVER-COMMAND...
// SERVED-LINK is the symbolic link the server serves; the test points it at NEXT-VERSION-FOLDER.
// The test starts the server, and stops it for the network's being off.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchProfile, captureSound, desktopSamples, sameSamples } from "./browser.mjs";

const [url, reference, served, next, , ...serverCommand] = process.argv.slice(2);
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "PASS" : "FAIL"}: ${what}`);
  if (!ok) ++failures;
}

const place = { start: [312, 484], together: [348, 460] };
const nextStamp = readFileSync(join(next, "index.html"), "utf8").match(/name="tonavik-stamp" content="([^"]+)"/)[1];
const wasmOf = folder => readdirSync(folder).find(name => /^tonavik\.[0-9a-f]{12}\.wasm$/.test(name));

async function press(page, [x, y]) {
  const r = await page.$eval("#screen", e => { const b = e.getBoundingClientRect(); return { x: b.left, y: b.top }; });
  await page.mouse.click(r.x + x, r.y + y);
}

// Which version the page and its script are, and what the service worker keeps.
const version = page => page.evaluate(async () => ({
  page: document.querySelector('meta[name="tonavik-stamp"]').content,
  script: globalThis.tonavikScriptStamp,
  kept: (await caches.keys()).filter(name => name.startsWith("tonavik-")),
}));

async function opened(page) {
  await page.waitForSelector("#prompt:not([hidden])", { timeout: 60000 });
}

// The service worker of the page's version in charge, its files kept and no other version's.
async function keptReady(page, stamp) {
  await page.waitForFunction(async want => {
    const registration = await navigator.serviceWorker.getRegistration();
    const kept = (await caches.keys()).filter(name => name.startsWith("tonavik-"));
    return registration && registration.active && registration.active.state === "activated" &&
      navigator.serviceWorker.controller && kept.length === 1 && kept[0] === "tonavik-" + want;
  }, stamp, { timeout: 60000, polling: 200 }).catch(() => {});
  const { kept } = await version(page);
  const workers = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return ["installing", "waiting", "active"].map(w => `${w} ${registration?.[w]?.state || "none"}`).join(", ");
  });
  check(kept.length === 1 && kept[0] === "tonavik-" + stamp,
        `the service worker keeps this version alone (${kept.join(", ")}; ${workers})`);
}

let server;
async function startServer() {
  server = spawn(serverCommand[0], serverCommand.slice(1), { stdio: "inherit" });
  for (let tries = 0; tries < 100; ++tries) {
    if (await fetch(url).then(r => r.ok, () => false)) return;
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  throw new Error(`no server at ${url}`);
}
async function stopServer() {
  const ended = new Promise(resolve => server.once("exit", resolve));
  server.kill();
  await ended;
}

// The network off for the page and for its service worker, whose requests the page's emulated
// conditions do not reach: the server is gone too. (Playwright's own switch is overridden by the
// DevTools session's network conditions, so both are sent.)
async function network(context, cdp, on) {
  await context.setOffline(!on);
  await cdp.send("Network.emulateNetworkConditions", { offline: !on, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await (on ? startServer() : stopServer());
}

await startServer();
const profile = mkdtempSync(join(tmpdir(), "tonavik-profile-"));
const context = await launchProfile(profile, { viewport: { width: 1280, height: 800 }, locale: "da-DK" });
try {
  await context.addInitScript(captureSound);
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on("pageerror", error => errors.push(String(error)));
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");

  await page.goto(url);
  await opened(page);
  const first = await version(page);
  check(first.page === first.script, `the page and its script are one version (${first.page}, ${first.script})`);
  await page.reload();
  await opened(page);
  await keptReady(page, first.page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0,
        `Chromium reports the page installable (${installabilityErrors.map(e => e.errorId).join(", ") || "no errors"})`);

  // No network: the page opens from what it keeps, and sounds as it does online.
  await network(context, cdp, false);
  await page.reload();
  await opened(page);
  await press(page, place.start);
  await page.waitForFunction(() => window.__sounds.length >= 1, null, { timeout: 20000 });
  await page.waitForTimeout(4500);
  await press(page, place.start);
  await page.waitForTimeout(500);
  await press(page, place.together);
  await page.waitForFunction(() => window.__sounds.length >= 2, null, { timeout: 20000 });
  const [greeting, together] = await page.evaluate(() => window.__sounds);
  const greetingProblem = sameSamples(greeting, desktopSamples(reference, "greeting-0.wav"));
  check(greetingProblem === "", `offline, the greeting: ${greetingProblem || "the desktop's samples"}`);
  const togetherProblem = sameSamples(together, desktopSamples(reference, "together-0.wav"));
  check(togetherProblem === "", `offline, both strings: ${togetherProblem || "the desktop's samples"}`);

  // A new version on the server, its stamp changed and its module not linked again.
  check(wasmOf(next) === wasmOf(join(served, ".")), "the next version's module has the same name, so it is not fetched again");
  await network(context, cdp, true);
  const link = served + ".next";
  symlinkSync(next, link);
  renameSync(link, served);
  await page.reload();
  await opened(page);
  const taken = await version(page);
  check(taken.page === nextStamp && taken.script === nextStamp,
        `the next load takes the new version whole (page ${taken.page}, script ${taken.script}, wanted ${nextStamp})`);
  // The new version's worker takes over once the old version's page is gone, as when the
  // browser is opened the next day; then it opens without network too.
  await page.waitForFunction(async want => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !registration.installing && (await caches.keys()).includes("tonavik-" + want);
  }, nextStamp, { timeout: 60000, polling: 200 }).catch(() => {});
  await page.close();
  // The browser lets the new worker take over when the last page of the old one has gone, which it
  // learns a moment after the page closed: a page opened before then is still the old one's.
  let nextDay;
  for (let day = 0; day < 5; ++day) {
    nextDay = await context.newPage();
    nextDay.on("pageerror", error => errors.push(String(error)));
    await nextDay.goto(url);
    await opened(nextDay);
    const waiting = await nextDay.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting));
    if (!waiting || day === 4) break;
    await nextDay.close();
    await new Promise(resolve => setTimeout(resolve, 1000));
  }
  await keptReady(nextDay, nextStamp);
  const nextCdp = await context.newCDPSession(nextDay);
  await network(context, nextCdp, false);
  await nextDay.reload();
  await opened(nextDay);
  const offline = await version(nextDay);
  check(offline.page === nextStamp && offline.script === nextStamp,
        `offline again, the new version whole (page ${offline.page}, script ${offline.script})`);
  check(errors.length === 0, `no errors in the page (${errors.join("; ")})`);
} catch (error) {
  console.log(`FAIL: ${error.stack || error}`);
  ++failures;
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  server.kill();
}
console.log(failures ? `${failures} failed` : "all passed");
process.exit(failures ? 1 : 0);
