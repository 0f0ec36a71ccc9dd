// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the web page's budgets, in Debian's headless Chromium:
// - the size of avl-board.html (budget: at most 400 KB);
// - opening the file to the first painted board (budget: under 300 ms);
// - a pointer move during a drag to the updated canvas, over 1000 moves, measured in the page
//   (budget: median under 1 ms, 99th percentile under 4 ms).
//
// Usage: node bench/web/page-figures.mjs    (after scripts/web.sh and npm ci)

import { statSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

import { launchBrowser, pageFile } from '../../tests/web/support/board-page.mjs';

const openings = 20;
const moves = 1000;

function percentile(sorted, fraction) {
  return sorted[Math.min(sorted.length - 1, Math.ceil(fraction * sorted.length) - 1)];
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return {
    median: percentile(sorted, 0.5),
    p99: percentile(sorted, 0.99),
    max: sorted.at(-1),
  };
}

const ms = (value) => `${value.toFixed(2)} ms`;

// In the page, from its first script on: when the board is first painted into the canvas (the
// canvas stops being busy) and when the frame after that begins.
function watchFirstPaint() {
  window.avlFirstPaint = new Promise((resolve) => {
    new MutationObserver((changes, observer) => {
      const canvas = document.getElementById('board');
      if (!canvas || canvas.hasAttribute('aria-busy')) return;
      observer.disconnect();
      const painted = performance.now();
      requestAnimationFrame(() => resolve({ painted, nextFrame: performance.now() }));
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-busy'] });
  });
}

// In the page: for every pointer move, the time from the first listener to see it (on the
// window, capturing) to the last (on the window, bubbling), with the page's own handling on the
// board in between; and from the event's time stamp to the same end.
function watchMoves() {
  window.avlMoves = [];
  let start = 0;
  window.addEventListener('pointermove', () => {
    start = performance.now();
  }, { capture: true });
  window.addEventListener('pointermove', (event) => {
    const end = performance.now();
    window.avlMoves.push({ handling: end - start, sinceEvent: end - event.timeStamp });
  });
}

// Drags the node round and round the work area, every move carrying it somewhere new.
async function measureMoves(browser, scale) {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 },
                                             deviceScaleFactor: scale, locale: 'de-DE' });
  const page = await context.newPage();
  await page.addInitScript(watchMoves);
  await page.goto(pathToFileURL(pageFile).href);
  await page.locator('#board:not([aria-busy])').waitFor({ state: 'attached' });
  const board = await page.evaluate(() => {
    const r = document.getElementById('board').getBoundingClientRect();
    return { x: r.left, y: r.top };
  });
  await page.mouse.move(board.x + 30, board.y + 35);
  await page.mouse.down();
  await page.evaluate(() => {
    window.avlMoves.length = 0;
  });
  for (let i = 0; i < moves; ++i) {
    const angle = (2 * Math.PI * i) / 50;
    await page.mouse.move(board.x + 500 + 200 * Math.cos(angle),
                          board.y + 300 + 200 * Math.sin(angle));
  }
  await page.mouse.up();
  const measured = await page.evaluate(() => window.avlMoves);
  await context.close();
  return measured;
}

const browser = await launchBrowser();
try {
  const bytes = statSync(pageFile).size;
  console.log(`avl-board.html: ${bytes} bytes (${(bytes / 1024).toFixed(1)} KiB; ` +
              `budget 400 KB = ${400 * 1000} bytes)`);

  const painted = [];
  const nextFrame = [];
  for (let i = 0; i < openings; ++i) {
    const context = await browser.newContext({ viewport: { width: 900, height: 700 },
                                               locale: 'de-DE' });
    const page = await context.newPage();
    await page.addInitScript(watchFirstPaint);
    await page.goto(pathToFileURL(pageFile).href);
    const times = await page.evaluate(() => window.avlFirstPaint);
    painted.push(times.painted);
    nextFrame.push(times.nextFrame);
    await context.close();
  }
  const open = summary(painted);
  const frame = summary(nextFrame);
  console.log(`opening the file to the first painted board, over ${openings} openings ` +
              `(from the start of navigation; budget under 300 ms):`);
  console.log(`  board painted into the canvas: median ${ms(open.median)}, max ${ms(open.max)}`);
  console.log(`  the frame after it begins:     median ${ms(frame.median)}, ` +
              `max ${ms(frame.max)}`);

  for (const scale of [1, 2]) {
    const measured = await measureMoves(browser, scale);
    const handling = summary(measured.map((m) => m.handling));
    const sinceEvent = summary(measured.map((m) => m.sinceEvent));
    console.log(`a pointer move during a drag to the updated canvas, ${measured.length} moves, ` +
                `device pixel ratio ${scale} (budget: median under 1 ms, p99 under 4 ms):`);
    console.log(`  the page's handling: median ${ms(handling.median)}, ` +
                `p99 ${ms(handling.p99)}, max ${ms(handling.max)}`);
    console.log(`  from the event's time stamp (the browser delivers moves once a frame): ` +
                `median ${ms(sinceEvent.median)}, p99 ${ms(sinceEvent.p99)}`);
  }
} finally {
  await browser.close();
}
