// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a user opens it: Debian's Chromium, headless, the file opened from disk, driven by
// real input (mouse, keyboard, touch) through Playwright.

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { spawnSync } from 'node:child_process';
import { after, before } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

export const pageFile = process.env.AVL_WEB_PAGE ?? join(repository, 'build/web/avl-board.html');
export const referenceProgram = process.env.AVL_REFERENCE_FRAME ??
    join(repository, 'build/debug/tests/web/avl-web-reference-frame');

// Playwright gives every launch a fresh, empty profile of its own.
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.AVL_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--disable-sync',
    ],
  });
}

export class BoardPage {
  constructor(context, page, board, problems) {
    this.context = context;
    this.page = page;
    this.board = board;  // the canvas's rectangle in the viewport
    this.problems = problems;
  }

  // A point given in board pixels, in the viewport's coordinates.
  at(x, y) {
    return { x: this.board.x + x, y: this.board.y + y };
  }

  async moveTo(x, y) {
    const p = this.at(x, y);
    await this.page.mouse.move(p.x, p.y);
  }

  // The canvas's pixels (device pixels) as bytes R, G, B, A.
  async canvasBytes() {
    const encoded = await this.page.evaluate(() => {
      const canvas = document.getElementById('board');
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) {
        text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      }
      return btoa(text);
    });
    return Buffer.from(encoded, 'base64');
  }

  // The canvas in device pixels.
  async canvasSize() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('board');
      return { width: canvas.width, height: canvas.height };
    });
  }

  // The board's client area: its size in board pixels and its scale.
  async clientArea() {
    return this.page.evaluate(() => {
      const area = document.getElementById('board-area').getBoundingClientRect();
      return { width: area.width, height: area.height, scale: window.devicePixelRatio };
    });
  }

  // The pointer shape shown at a viewport point.
  async cursorAt(point) {
    return this.page.evaluate(({ x, y }) => {
      const element = document.elementFromPoint(x, y) ?? document.documentElement;
      return getComputedStyle(element).cursor;
    }, point);
  }

  async close() {
    await this.context.close();
  }
}

// Opens the page from disk in a new browser context. With `clock`, the page's timers and clock
// are Playwright's, standing still until the test moves them; `beforeOpening` sees the page
// before the file is opened in it. The browser speaks German unless `locale` says otherwise, so
// that the board speaks its own language; `query` goes after the file's address ("?lang=en").
export async function openBoard(browser, { viewport = { width: 900, height: 700 },
                                           hasTouch = false, deviceScaleFactor = 1,
                                           clock = false, locale = 'de-DE', query = '',
                                           beforeOpening = async () => {} } = {}) {
  const context = await browser.newContext({ viewport, hasTouch, deviceScaleFactor, locale });
  const page = await context.newPage();
  await beforeOpening(page);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  if (clock) await context.clock.install({ time: 0 });
  await page.goto(pathToFileURL(pageFile).href + query);
  // The canvas is busy until the board has painted it for the first time.
  await page.locator('#board:not([aria-busy])').waitFor({ state: 'attached' });
  if (clock) await page.clock.pauseAt(10_000);
  const board = await page.evaluate(() => {
    const r = document.getElementById('board').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  return new BoardPage(context, page, board, problems);
}

// One browser for the tests of a file, launched before the first and closed after the last;
// withBoard([options,] body) opens the page afresh for one test and closes it afterwards.
export function boardTests() {
  let browser = null;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
  });
  const withBoard = async (...args) => {
    const body = args.pop();
    const boardPage = await openBoard(browser, args[0]);
    try {
      await body(boardPage);
    } finally {
      await boardPage.close();
    }
  };
  return { withBoard };
}

// The frame the native core paints for an event script (lines as avl-web-reference-frame reads
// them), for a client area of the given size in board pixels at the given scale, as bytes
// R, G, B, A of its device pixels.
export function nativeFrame(script, { width, height, scale = 1 }) {
  const folder = mkdtempSync(join(tmpdir(), 'avl-frame-'));
  try {
    const output = join(folder, 'frame.rgba');
    const run = spawnSync(referenceProgram, [String(width), String(height), output, String(scale)],
                          { input: script.join('\n'), encoding: 'utf8' });
    if (run.error) throw run.error;
    if (run.status !== 0) throw new Error(`${referenceProgram} failed: ${run.stderr}`);
    return readFileSync(output);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Where two frames of the given width differ: the number of pixels and the first of them.
export function frameDifference(actual, expected, width) {
  if (actual.length !== expected.length) {
    return `sizes differ: ${actual.length} bytes against ${expected.length}`;
  }
  let count = 0;
  let first = null;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual.readUInt32BE(i) === expected.readUInt32BE(i)) continue;
    ++count;
    if (!first) {
      const pixel = i / 4;
      first = `(${pixel % width},${Math.floor(pixel / width)}) shows ` +
              `${actual.subarray(i, i + 3).toString('hex')}, the core painted ` +
              `${expected.subarray(i, i + 3).toString('hex')}`;
    }
  }
  return count === 0 ? null : `${count} pixels differ, the first at ${first}`;
}

// Holds the canvas against the native core's frame after the same script.
export async function expectCanvasToMatch(assert, boardPage, script, what) {
  const client = await boardPage.clientArea();
  const canvas = await boardPage.canvasSize();
  const difference = frameDifference(await boardPage.canvasBytes(), nativeFrame(script, client),
                                     canvas.width);
  assert.equal(difference, null, `${what}: the canvas differs from the core's frame`);
}
