// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one version of the page, whole, for a classroom without network. Filled in when the page is
// made: the version's stamp and its files, each named by its content.
"use strict";
const STAMP = "@STAMP@";
const FILES = /*@FILES@*/[];
const CACHE = "tonavik-" + STAMP;
const PAGE = new URL("./", self.registration.scope).href;
// A school's network that answers slowly, or not at all, still opens the page within 3 s, from
// the copy kept.
const PAGE_TIMEOUT_MS = 3000;

// A file of this version that an earlier one had is copied, not fetched again: its name is its
// content. The page itself is asked of the server anew.
async function keep(cache, name) {
  const url = new URL(name, PAGE).href;
  const kept = url === PAGE ? undefined : await caches.match(url);
  if (kept) return cache.put(url, kept);
  const response = await fetch(url, { cache: url === PAGE ? "no-cache" : "default" });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  return cache.put(url, response);
}

// A new version waits until no page of the old one is open, so that a page never changes versions
// while it runs.
self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => Promise.all(["./", ...FILES].map(name => keep(cache, name)))));
});

self.addEventListener("activate", event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("tonavik-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page from the network where it answers in time, else the kept one: both name only files of
// their own version, so a script never meets another version's module.
async function page(request) {
  const cache = await caches.open(CACHE);
  const network = fetch(request);
  const late = new Promise(resolve => setTimeout(resolve, PAGE_TIMEOUT_MS));
  const answer = await Promise.race([network.catch(() => undefined), late]);
  if (answer && answer.ok) return answer;
  return (await cache.match(PAGE)) || network;
}

self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(page(request));
    return;
  }
  event.respondWith(caches.match(request).then(kept => kept || fetch(request)));
});
