// SPDX-License-Identifier: GPL-3.0-or-later

// The file as a user gets it: one file that needs nothing beside it and may reach nothing
// outside it, the window's caption as its title, and a board that fills the window below the
// menu bar, pixel for pixel.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { boardTests, expectCanvasToMatch, pageFile } from './support/board-page.mjs';

const { withBoard } = boardTests();

function policyOf(page) {
  return page.evaluate(() => {
    const meta = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
    return Object.fromEntries(meta.content.split(';').map((directive) => {
      const [name, ...sources] = directive.trim().split(/\s+/);
      return [name, sources];
    }));
  });
}

const requested = [];
const recordRequests = (page) => page.on('request', (request) => requested.push(request.url()));

test('the page is one file: nothing is loaded from anywhere else',
  () => withBoard({ beforeOpening: recordRequests }, async ({ page }) => {
  assert.deepEqual(requested.filter((url) => !url.startsWith('data:')),
                   [pathToFileURL(pageFile).href]);
  assert.equal(await page.locator('[src], [href], link, iframe, object, embed').count(), 0);
}));

test('the Content-Security-Policy lets the page reach no network',
  () => withBoard(async (boardPage) => {
  const { page } = boardPage;
  const policy = await policyOf(page);
  assert.deepEqual(policy['default-src'], ["'none'"], 'nothing to fetch, connect to or load');
  assert.deepEqual(policy['base-uri'], ["'none'"]);
  assert.deepEqual(policy['form-action'], ["'none'"]);
  for (const [name, sources] of Object.entries(policy)) {
    for (const source of sources) {
      assert.match(source, /^('none'|'sha256-[A-Za-z0-9+/=]+'|'wasm-unsafe-eval')$/,
                   `${name} allows ${source}`);
    }
  }
  assert.equal(boardPage.problems.length, 0, 'the page itself breaks none of it');

  // What the page would fetch, load or run from outside is refused.
  const refused = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation',
                              (event) => violations.push(event.effectiveDirective));
    const fetched = await fetch('http://127.0.0.1:9/').then(() => 'fetched', () => 'refused');
    const image = new Image();
    image.src = 'http://127.0.0.1:9/picture.png';
    const script = document.createElement('script');
    script.src = 'http://127.0.0.1:9/script.js';
    document.body.append(script);
    await new Promise((done) => setTimeout(done, 200));
    return { fetched, violations: violations.sort() };
  });
  assert.deepEqual(refused, {
    fetched: 'refused',
    violations: ['connect-src', 'img-src', 'script-src-elem'],
  });
}));

test('the board fills the window below the menu bar and follows its size',
  () => withBoard({ viewport: { width: 1200, height: 800 } }, async (boardPage) => {
  const { page } = boardPage;
  const menuBarHeight = boardPage.board.y;
  assert.ok(menuBarHeight > 0, 'the menu bar stands above the board');
  assert.deepEqual(await boardPage.canvasSize(), { width: 1200, height: 800 - menuBarHeight });
  await expectCanvasToMatch(assert, boardPage, [], 'the home layout in a large window');

  await page.setViewportSize({ width: 1000, height: 720 });
  await page.waitForFunction(() => document.getElementById('board').width === 1000);
  assert.deepEqual(await boardPage.canvasSize(), { width: 1000, height: 720 - menuBarHeight });
  await expectCanvasToMatch(assert, boardPage, [], 'the home layout after a resize');
  assert.deepEqual(await page.evaluate(() => {
    const root = document.documentElement;
    return [root.scrollWidth <= window.innerWidth, root.scrollHeight <= window.innerHeight];
  }), [true, true], 'nothing to scroll when the board fits');
}));

test('a window smaller than the board keeps the whole board, to scroll to',
  () => withBoard({ viewport: { width: 600, height: 400 } }, async (boardPage) => {
  assert.deepEqual(await boardPage.canvasSize(), { width: 844, height: 633 });
  await expectCanvasToMatch(assert, boardPage, [], 'the home layout');
}));
