// SPDX-License-Identifier: GPL-3.0-or-later
// What a web server sends for the page's files: the type of each, the precompressed copy a browser
// asks for, and headers that let a reload ask again for the page rather than fetch everything or keep
// a stale copy, while the files named by their content are kept for good.
// Usage: node serving.mjs URL FOLDER (the folder the server serves)
import { request } from "node:http";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { gunzipSync, brotliDecompressSync } from "node:zlib";

const [url, folder] = process.argv.slice(2);
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "PASS" : "FAIL"}: ${what}`);
  if (!ok) ++failures;
}

function get(path, headers) {
  return new Promise((resolve, reject) => {
    request(new URL(path, url), { headers }, response => {
      const chunks = [];
      response.on("data", chunk => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject).end();
  });
}

// By the answer's Content-Encoding; none means the bytes as they are.
const DECODE = { gzip: gunzipSync, br: brotliDecompressSync, none: body => body };
const named = pattern => readdirSync(folder).find(name => pattern.test(name));
const [script, program] = [named(/^tonavik\.[0-9a-f]{12}\.js$/), named(/^tonavik\.[0-9a-f]{12}\.wasm$/)];
const FILES = [
  ["", "index.html", /^text\/html/],
  ["index.html", "index.html", /^text\/html/],
  ["sw.js", "sw.js", /^(text|application)\/javascript/],
  [script, script, /^(text|application)\/javascript/],
  [program, program, /^application\/wasm$/],
];
// What a browser sends over plain http; brotli is asked for only over https and on localhost, where
// a server without the module still answers with gzip.
const ASKS = ["gzip, deflate", "gzip, deflate, br, zstd", "identity"];

for (const [path, file, type] of FILES) {
  const original = readFileSync(join(folder, file));
  for (const asks of ASKS) {
    const what = `/${path} asked with "${asks}"`;
    const got = await get(path, { "Accept-Encoding": asks });
    const h = got.headers;
    const encoding = h["content-encoding"];
    const wanted = asks === "identity" ? undefined : "gzip";
    let same = false;
    try {
      const decode = DECODE[encoding || "none"];
      same = got.status === 200 && decode !== undefined && decode(got.body).equals(original);
    } catch {}
    check(same && (encoding === wanted || (encoding === "br" && asks.includes("br"))),
          `${what}: ${got.status}, ${encoding || "no encoding"}, the file's own bytes`);
    check(type.test(h["content-type"] || "") && !h["content-language"],
          `${what}: Content-Type ${h["content-type"]}${h["content-language"] ? `, Content-Language ${h["content-language"]}` : ""}`);
    check(/accept-encoding/i.test(h.vary || ""), `${what}: Vary ${h.vary || "missing"}`);
    const kept = /\.[0-9a-f]{12}\./.test(file) ? /immutable/ : /no-cache/;
    check(kept.test(h["cache-control"] || ""), `${what}: Cache-Control ${h["cache-control"] || "missing"}`);
    check(Boolean(h.etag && h["last-modified"]), `${what}: ETag ${h.etag}, Last-Modified ${h["last-modified"]}`);
    const again = await get(path, { "Accept-Encoding": asks, "If-None-Match": h.etag || "" });
    check(again.status === 304 && again.body.length === 0, `${what}: asked again with its ETag, ${again.status}`);
  }
}
const missing = await get("nothing-here.wasm", { "Accept-Encoding": "gzip" });
check(missing.status === 404, `a file that is not there: ${missing.status}`);
console.log(failures ? `serving: ${failures} failed` : "serving: all passed");
process.exit(failures ? 1 : 0);
