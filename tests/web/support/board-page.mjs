// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a user opens it, in any of the three engines: the file opened from disk and
// driven by real input (mouse, keyboard, touch). An engine's driver (engines/*.mjs) opens the
// page and gives the few things that differ between engines (input, evaluating in the page,
// the window's size); everything a scenario looks at is read from the page here, the same way
// in every engine.

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { PageClock } from './fake-clock.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

export const pageFile = process.env.AVL_WEB_PAGE ?? join(repository, 'build/web/avl-board.html');
// The suite pins the board's own language, German, whatever the browser prefers; a scenario
// that opens the page with a `query` of its own ('' for none) decides the language itself.
export const pinnedLanguage = '?lang=de';
export const pageUrl = (query = pinnedLanguage) => pathToFileURL(pageFile).href + query;
export const referenceProgram = process.env.AVL_REFERENCE_FRAME ??
    join(repository, 'build/debug/tests/web/avl-web-reference-frame');

// In the page, right after it opened: page errors and console errors from now on are kept (the
// drivers that hear of them from the browser itself add those from before).
export function watchProblems() {
  if (window.avlProblems) return;
  window.avlProblems = [];
  window.addEventListener('error', (event) => window.avlProblems.push(`page error: ${event.message}`));
  window.addEventListener('unhandledrejection',
                          (event) => window.avlProblems.push(`page error: ${event.reason}`));
  const consoleError = console.error.bind(console);
  console.error = (...args) => {
    window.avlProblems.push(`console error: ${args.join(' ')}`);
    consoleError(...args);
  };
}

// One opened page. `session` is the engine driver's: evaluate(fn, arg), mouse {move, down, up},
// keyboard {down, up}, and where the engine has them touch {down, move, up}, pen(steps),
// setViewport, blur(), screenshot(path), problemsSeen(), requests and close().
export class BoardPage {
  constructor(engine, session) {
    this.engine = engine;
    this.session = session;
    this.mouse = session.mouse;
    this.keyboard = {
      down: (key) => session.keyboard.down(key),
      up: (key) => session.keyboard.up(key),
      press: async (key) => {
        await session.keyboard.down(key);
        await session.keyboard.up(key);
      },
    };
    this.touch = session.touch;
    this.clock = new PageClock((fn, arg) => session.evaluate(fn, arg));
    this.board = null;  // the canvas's rectangle in the viewport
  }

  // The page is ready once its board is painted; a page without a board (`boardless`, the
  // benchmarks' empty page) once it has marked `avl-wasm-ready`; a page that holds the board in a
  // frame (`framed`, a course's host page) once it is open: the scenario waits for its frame
  // (support/course-host.mjs).
  async ready({ clock = false, boardless = false, framed = false } = {}) {
    if (framed) return this;
    if (boardless) {
      await this.waitFor(() => performance.getEntriesByName('avl-wasm-ready').length > 0);
      return this;
    }
    await this.waitFor(() => {
      const canvas = document.getElementById('board');
      return canvas && !canvas.hasAttribute('aria-busy');
    });
    await this.evaluate(watchProblems);
    if (clock) await this.clock.install();
    await this.measureBoard();
    return this;
  }

  async measureBoard() {
    this.board = await this.evaluate(() => {
      const r = document.getElementById('board').getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    return this.board;
  }

  evaluate(fn, arg) {
    return this.session.evaluate(fn, arg);
  }

  // Waits until fn(arg) in the page gives a true value, and gives it.
  async waitFor(fn, arg, { timeout = 10_000 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, arg);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${fn}`);
      await new Promise((done) => setTimeout(done, 25));
    }
  }

  // A point given in board pixels, in the viewport's coordinates.
  at(x, y) {
    return { x: this.board.x + x, y: this.board.y + y };
  }

  async moveTo(x, y) {
    const p = this.at(x, y);
    await this.mouse.move(p.x, p.y);
  }

  // A left click at a viewport point.
  async clickAt(point, button = 'left') {
    await this.mouse.move(point.x, point.y);
    await this.mouse.down(button);
    await this.mouse.up(button);
  }

  // Page errors and console errors so far.
  async problems() {
    const inPage = await this.evaluate(() => window.avlProblems ?? []);
    return [...this.session.problemsSeen(), ...inPage];
  }

  // The canvas's pixels (device pixels) as bytes R, G, B, A.
  async canvasBytes() {
    const encoded = await this.evaluate(() => {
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

  // A fingerprint of the canvas's pixels, taken in the page (frameFingerprint): what the
  // canvas shows is compared with the core's frame without carrying megabytes out of the page.
  async canvasFingerprint() {
    return this.evaluate(`(${frameFingerprint})((() => {
      const canvas = document.getElementById('board');
      return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    })())`);
  }

  // The canvas in device pixels.
  async canvasSize() {
    return this.evaluate(() => {
      const canvas = document.getElementById('board');
      return { width: canvas.width, height: canvas.height };
    });
  }

  // The board's client area at its own size (1:1): its size in board pixels and its scale.
  async clientArea() {
    return this.evaluate(() => {
      const area = document.getElementById('board-area').getBoundingClientRect();
      return { width: area.width, height: area.height, scale: window.devicePixelRatio };
    });
  }

  // The pointer shape shown at a viewport point.
  async cursorAt(point) {
    return this.evaluate(({ x, y }) => {
      const element = document.elementFromPoint(x, y) ?? document.documentElement;
      return getComputedStyle(element).cursor;
    }, point);
  }

  // The middle of the element a selector finds, in the viewport, or null where it shows
  // nothing.
  async centreOf(selector) {
    return this.evaluate((wanted) => {
      const element = document.querySelector(wanted);
      const r = element?.getBoundingClientRect();
      if (!r || r.width === 0 || r.height === 0) return null;
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
  }

  async screenshot(path) {
    await this.session.screenshot(path);
  }

  async close() {
    await this.session.close();
  }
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

// Two 32-bit hashes (FNV-1a and a multiplying one) over the R, G, B, A bytes of a frame, in the
// page and in node alike: equal frames give equal fingerprints, and a difference in any byte
// changes them but for odds of about one in 2^64.
export function frameFingerprint(bytes) {
  let fnv = 0x811c9dc5;
  let mixed = 0x12345678;
  for (let i = 0; i < bytes.length; ++i) {
    fnv = Math.imul(fnv ^ bytes[i], 0x01000193);
    mixed = Math.imul(mixed + bytes[i] + 1, 0x9e3779b1) ^ (mixed >>> 15);
  }
  return `${bytes.length}:${(fnv >>> 0).toString(16)}:${(mixed >>> 0).toString(16)}`;
}

// Holds the canvas against the native core's frame after the same script, for the client area
// given, or else the board's at its own size as the page shows it. The pixels leave the page
// only where the fingerprints differ, to say where.
export async function expectCanvasToMatch(assert, boardPage, script, what, client = null) {
  const area = client ?? await boardPage.clientArea();
  const expected = nativeFrame(script, area);
  if (await boardPage.canvasFingerprint() === frameFingerprint(expected)) return;
  const canvas = await boardPage.canvasSize();
  const difference = frameDifference(await boardPage.canvasBytes(), expected, canvas.width) ??
      'the fingerprints differ, yet the pixels read back equal';
  assert.equal(difference, null, `${what}: the canvas differs from the core's frame`);
}
