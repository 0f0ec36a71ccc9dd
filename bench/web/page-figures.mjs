// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the web page's budgets in each engine (Chromium, Firefox, WebKitGTK), beside the
// same figures for an empty page that loads the same WebAssembly the same way (its module
// compiled and started, no board made and nothing painted), so that the board's own cost shows
// as a ratio:
// - the size of avl-board.html (budget: at most 400 KB);
// - opening the file to the first painted board, from the start of navigation to the page's
//   mark after its first paint (budget: within 1.5 times the empty page's time to its module
//   ready), with the board's own part in milliseconds and, beside it, what writing a frame's
//   worth of memory costs the first time and again on this machine; at device pixel ratios 1
//   and 2;
// - the array buffers the opened page holds at ratios 1 and 2: its WebAssembly memory, as large
//   as it has grown and as much of it as holds anything (4 KiB pages not all zero: memory never
//   written stays untouched), the frame's share of it, and in Chromium the page's other array
//   buffers (the DevTools protocol's Runtime.getHeapUsage; the other engines do not tell);
// - a pointer move during a drag to the updated canvas, measured in the page from the first
//   listener to see the move (on the window, capturing) to the last (on the window, bubbling),
//   with the page's own handling on the board in between (budget: median under 1 ms, 99th
//   percentile under 4 ms); on the empty page the same two listeners with nothing between.
//
// Usage: node bench/web/page-figures.mjs [chromium] [firefox] [webkit]   (all three if none is
//        named; WebKitGTK needs an X display: bench/web/figures.sh runs it under Xvfb)
// Environment: AVL_OPENINGS (20), AVL_MOVES (1000), AVL_WEB_PAGE (another build of the page),
// AVL_OTHER_PAGE (a page to set this one against: opened in turn with it, opening for opening).

import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { pageFile, pinnedLanguage } from '../../tests/web/support/board-page.mjs';
import { chromium } from '../../tests/web/support/engines/chromium.mjs';
import { firefox } from '../../tests/web/support/engines/firefox.mjs';
import { webkit } from '../../tests/web/support/engines/webkit.mjs';

const openings = Number(process.env.AVL_OPENINGS ?? 20);
const moves = Number(process.env.AVL_MOVES ?? 1000);
const engines = { chromium, firefox, webkit };

function percentile(sorted, fraction) {
  return sorted[Math.min(sorted.length - 1, Math.ceil(fraction * sorted.length) - 1)];
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { median: percentile(sorted, 0.5), p99: percentile(sorted, 0.99), max: sorted.at(-1),
           mean: sorted.reduce((sum, value) => sum + value, 0) / sorted.length,
           tick: clockTick(sorted) };
}

// The smallest step between two readings: the page's clock ticks by it. A clock that ticks by
// whole milliseconds reads a move of 0.4 ms as 0 or as 1 (as often as its start falls within
// 0.6 or 0.4 ms of a tick), so its median and percentiles are whole ticks, while the mean of
// many readings is still the mean time.
function clockTick(sorted) {
  let tick = Infinity;
  for (let i = 1; i < sorted.length; ++i) {
    const step = sorted[i] - sorted[i - 1];
    if (step > 1e-9) tick = Math.min(tick, step);
  }
  return tick;
}

const ms = (value) => `${value.toFixed(2)} ms`;

// The empty page: the board's page with its module script replaced by one that only loads the
// WebAssembly as the board's page does, and its Content-Security-Policy allowing that script
// instead.
function writeEmptyPage() {
  const page = readFileSync(pageFile, 'utf8');
  const modulePattern = /<script type="module">([\s\S]*?)<\/script>/;
  const boardModule = page.match(modulePattern)[1];
  const emptyModule = `
const text = document.getElementById('board-wasm').textContent;
const packed = atob(text);
const bytes = new Uint8Array(packed.length);
for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
const wasmBinary = await new Response(unpacked).arrayBuffer();
await globalThis.createBoardModule({ wasmBinary });
performance.mark('avl-wasm-ready');
`;
  const hash = (script) => `'sha256-${createHash('sha256').update(script, 'utf8').digest('base64')}'`;
  const empty = page.replace(modulePattern, () => `<script type="module">${emptyModule}</script>`)
    .replace(hash(boardModule), hash(emptyModule));
  const file = join(dirname(pageFile), 'avl-empty-wasm-page.html');
  writeFileSync(file, empty);
  return pathToFileURL(file).href;
}

// The board's page with one script of its own before the page's: it keeps every WebAssembly
// memory the page makes, for memoryHeld() to look at. The Content-Security-Policy allows it.
function writeMeasuredPage() {
  const page = readFileSync(pageFile, 'utf8');
  const keeper = `
window.avlMemories = [];
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async function (...args) {
  const made = await instantiate.apply(this, args);
  for (const value of Object.values((made.instance ?? made).exports)) {
    if (value instanceof WebAssembly.Memory) window.avlMemories.push(value);
  }
  return made;
};
`;
  const hash = `'sha256-${createHash('sha256').update(keeper, 'utf8').digest('base64')}'`;
  const measured = page.replace(/script-src /, () => `script-src ${hash} `)
    .replace(/<head>/, () => `<head><script>${keeper}</script>`);
  const file = join(dirname(pageFile), 'avl-measured-page.html');
  writeFileSync(file, measured);
  return pathToFileURL(file).href + '?lang=de';
}

// In the page: the WebAssembly memory as large as it has grown, how much of it holds anything,
// and the frame's share (the canvas's pixels, four bytes each).
function memoryHeld() {
  let grown = 0;
  let holding = 0;
  for (const memory of window.avlMemories) {
    const words = new Uint32Array(memory.buffer);
    grown += memory.buffer.byteLength;
    for (let page = 0; page < words.length; page += 1024) {
      for (let i = page; i < page + 1024; ++i) {
        if (words[i] !== 0) {
          holding += 4096;
          break;
        }
      }
    }
  }
  const canvas = document.getElementById('board');
  return { grown, holding, frame: canvas.width * canvas.height * 4 };
}

async function memoryFigures(engine, measuredUrl, deviceScaleFactor) {
  const page = await engine.open({ viewport: { width: 900, height: 700 }, deviceScaleFactor,
                                   url: measuredUrl });
  const held = await page.evaluate(memoryHeld);
  let others = null;
  if (engine.name === 'chromium') {
    const protocol = await page.session.cdp();
    await protocol.send('HeapProfiler.collectGarbage');
    others = (await protocol.send('Runtime.getHeapUsage')).backingStorageSize;
  }
  await page.close();
  return { ...held, others };
}

// In the page: the time of a mark from the start of navigation.
const markTime = (name) => performance.getEntriesByName(name)[0].startTime;

// In the page: for every pointer move, the time between the first and the last listener.
function watchMoves() {
  window.avlMoves = [];
  let start = 0;
  window.addEventListener('pointermove', () => {
    start = performance.now();
  }, { capture: true });
  window.addEventListener('pointermove', () => {
    window.avlMoves.push(performance.now() - start);
  });
}

// In the page: a frame's worth of memory (900 x 676 pixels, four bytes each) written the first
// time and then again, in WebAssembly memory that nothing has touched yet. The board's first
// frame needs such areas (its frame, the canvas's own pixels) where the empty page needs none, so
// this machine's cost of memory used for the first time shows in the opening ratio.
function freshMemoryWrites() {
  const memory = new WebAssembly.Memory({ initial: 64 });
  const frame = new Uint8Array(memory.buffer, 0, 900 * 676 * 4);
  const started = performance.now();
  frame.fill(1);
  const first = performance.now();
  frame.fill(2);
  return { first: first - started, again: performance.now() - first };
}

async function freshMemoryTimes(engine, emptyUrl) {
  const first = [];
  const again = [];
  for (let i = 0; i < Math.min(openings, 9); ++i) {
    const page = await engine.open({ viewport: { width: 900, height: 700 }, url: emptyUrl,
                                     boardless: true });
    const times = await page.evaluate(freshMemoryWrites);
    await page.close();
    first.push(times.first);
    again.push(times.again);
  }
  return { first: summary(first), again: summary(again) };
}

async function openingTime(engine, options, mark) {
  const page = await engine.open({ viewport: { width: 900, height: 700 }, ...options });
  const time = await page.evaluate(markTime, mark);
  await page.close();
  return time;
}

// The board's page and the empty page opened in turn, so that a machine whose speed drifts
// slows both alike; each board opening is also set against the empty page's opening after it.
async function openingTimes(engine, emptyUrl, deviceScaleFactor, otherUrl) {
  const board = [];
  const empty = [];
  const other = [];
  for (let i = 0; i < openings; ++i) {
    board.push(await openingTime(engine, { deviceScaleFactor }, 'avl-board-painted'));
    empty.push(await openingTime(engine, { url: emptyUrl, boardless: true, deviceScaleFactor },
                                 'avl-wasm-ready'));
    if (otherUrl) {
      other.push(await openingTime(engine, { url: otherUrl, deviceScaleFactor },
                                   'avl-board-painted'));
    }
  }
  return { board: summary(board), empty: summary(empty),
           paired: summary(board.map((time, i) => time / empty[i])).median,
           other: otherUrl ? summary(other) : null,
           pairedOther: otherUrl ? summary(board.map((time, i) => time / other[i])).median : 0 };
}

// Drags node X round and round the work area (on the empty page: the same moves with the
// button held), every move carrying it somewhere new.
async function moveTimes(engine, options) {
  const page = await engine.open({ viewport: { width: 900, height: 700 }, preciseClock: true,
                                   ...options });
  const corner = options.boardless ? { x: 0, y: 24 } : page.board;
  await page.evaluate(watchMoves);
  await page.mouse.move(corner.x + 30, corner.y + 35);
  await page.mouse.down();
  await page.evaluate(() => {
    window.avlMoves.length = 0;
  });
  for (let i = 0; i < moves; ++i) {
    const angle = (2 * Math.PI * i) / 50;
    await page.mouse.move(Math.round(corner.x + 500 + 200 * Math.cos(angle)),
                          Math.round(corner.y + 300 + 200 * Math.sin(angle)));
  }
  await page.mouse.up();
  const measured = await page.evaluate(() => window.avlMoves);
  await page.close();
  return { count: measured.length, ...summary(measured) };
}

const chosen = process.argv.slice(2);
for (const name of chosen) {
  if (!engines[name]) {
    console.error(`no engine ${name}: chromium, firefox or webkit`);
    process.exit(2);
  }
}
const bytes = statSync(pageFile).size;
console.log(`avl-board.html: ${bytes} bytes (${(bytes / 1024).toFixed(1)} KiB; ` +
            `budget 400 KB = ${400 * 1000} bytes): ${bytes <= 400 * 1000 ? 'within' : 'OVER'}`);
const emptyUrl = writeEmptyPage();
const otherUrl = process.env.AVL_OTHER_PAGE
  ? pathToFileURL(process.env.AVL_OTHER_PAGE).href + pinnedLanguage : null;
const measuredUrl = writeMeasuredPage();
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
for (const name of chosen.length > 0 ? chosen : Object.keys(engines)) {
  const engine = engines[name];
  await engine.start();
  try {
    for (const ratio of [1, 2]) {
      const { board, empty, paired, other, pairedOther } =
        await openingTimes(engine, emptyUrl, ratio, otherUrl);
      const against = board.median / empty.median;
      console.log(`${name} at device pixel ratio ${ratio}: opening the file, median over ` +
                  `${openings} openings of each in turn (max):`);
      console.log(`  to the first painted board ${ms(board.median)} (${ms(board.max)}), ` +
                  `the empty page's WebAssembly ready ${ms(empty.median)} (${ms(empty.max)}): ` +
                  `ratio ${against.toFixed(2)}, median of paired ratios ${paired.toFixed(2)} ` +
                  `(budget 1.5): ${against <= 1.5 ? 'within' : 'OVER'}; the board's own part ` +
                  `${ms(board.median - empty.median)}`);
      if (other) {
        console.log(`  the other page's first painted board ${ms(other.median)} ` +
                    `(${ms(other.max)}): this one against it, ratio of medians ` +
                    `${(board.median / other.median).toFixed(2)}, median of paired ratios ` +
                    `${pairedOther.toFixed(2)}`);
      }
      const held = await memoryFigures(engine, measuredUrl, ratio);
      console.log(`  array buffers: WebAssembly memory ${megabytes(held.grown)}, of which ` +
                  `${megabytes(held.holding)} hold anything, the frame ${megabytes(held.frame)} ` +
                  `of it; other array buffers ` +
                  `${held.others === null ? 'not told by this engine' : megabytes(held.others)}`);
    }
    const fresh = await freshMemoryTimes(engine, emptyUrl);
    console.log(`  a frame's memory (900 x 676 x 4 bytes) written for the first time ` +
                `${ms(fresh.first.median)} ` +
                `(max ${ms(fresh.first.max)}), again ${ms(fresh.again.median)}`);
    const drag = await moveTimes(engine, {});
    const bare = await moveTimes(engine, { url: emptyUrl, boardless: true });
    const within = drag.median < 1 && drag.p99 < 4;
    console.log(`  a pointer move during a drag, over ${drag.count} moves: median ` +
                `${ms(drag.median)}, p99 ${ms(drag.p99)}, max ${ms(drag.max)}, mean ` +
                `${ms(drag.mean)} (budget: median under 1 ms, p99 under 4 ms): ` +
                `${within ? 'within' : 'OVER'}; the page's clock ticks by ${ms(drag.tick)}`);
    console.log(`  the same moves on the empty page: median ${ms(bare.median)}, ` +
                `p99 ${ms(bare.p99)}, max ${ms(bare.max)}, mean ${ms(bare.mean)}`);
  } finally {
    await engine.stop();
  }
}
