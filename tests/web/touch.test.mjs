// SPDX-License-Identifier: GPL-3.0-or-later

// A finger on the board through the browser's own touch input: a drag keeps the spot the piece
// was taken at under the finger, a finger resting 500 ms on an edge turns it over, and the page
// neither scrolls nor zooms under a finger on the board.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { boardTests, expectCanvasToMatch } from './support/board-page.mjs';

// Touches as the touch screen sends them, at viewport points.
class Finger {
  constructor(boardPage) {
    this.boardPage = boardPage;
    this.session = null;
  }

  async send(type, points) {
    this.session ??= await this.boardPage.context.newCDPSession(this.boardPage.page);
    await this.session.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(({ x, y }, id) => ({ x, y, id })),
    });
  }

  // One finger down at a board point, along some board points, and up.
  async down(x, y) {
    await this.send('touchStart', [this.boardPage.at(x, y)]);
  }

  async moveAlong(points) {
    for (const [x, y] of points) await this.send('touchMove', [this.boardPage.at(x, y)]);
  }

  async up() {
    await this.send('touchEnd', []);
  }
}

async function scrollAndZoom(page) {
  return page.evaluate(() => ({
    scrollX: window.scrollX,
    scrollY: window.scrollY,
    zoom: window.visualViewport.scale,
  }));
}

const { withBoard } = boardTests();

test('a finger drags a piece with the spot it took it at kept under the finger',
  () => withBoard({ hasTouch: true }, async (boardPage) => {
  const finger = new Finger(boardPage);
  await finger.down(30, 35);  // 20 and 25 into the node box at (10, 10)
  await finger.moveAlong([[40, 45], [150, 120], [300, 200]]);
  await finger.up();
  await expectCanvasToMatch(assert, boardPage, [
    'move 30 35', 'press left 30 35', 'move 40 45', 'move 150 120', 'move 300 200',
    'release left 300 200',
  ], 'the node at (280, 175)');
  assert.deepEqual(boardPage.problems, []);
}));

test('a finger resting 500 ms on an edge turns it over; a shorter touch does not',
  () => withBoard({ hasTouch: true, clock: true }, async (boardPage) => {
  const finger = new Finger(boardPage);
  const { page } = boardPage;
  await finger.down(60, 150);
  await page.clock.runFor(499);
  await finger.up();
  await expectCanvasToMatch(assert, boardPage, [], 'a touch of 499 ms turns nothing');

  await finger.down(60, 150);
  await page.clock.runFor(500);
  await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                            'the edge turned while the finger still rests');
  await page.clock.runFor(1000);
  await finger.up();
  await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                            'turned once only');
  assert.equal(await page.evaluate(() => document.getElementById('hint').hidden), true,
               'no hint for a finger');
}));

test('after a long press on a piece the finger can still drag it',
  () => withBoard({ hasTouch: true, clock: true }, async (boardPage) => {
  const finger = new Finger(boardPage);
  await finger.down(30, 35);
  await boardPage.page.clock.runFor(600);
  await finger.moveAlong([[31, 36], [300, 200]]);  // a small wobble counts as resting
  await finger.up();
  await expectCanvasToMatch(assert, boardPage, [
    'move 30 35', 'press left 30 35', 'move 300 200', 'release left 300 200',
  ], 'the node at (280, 175)');
}));

// A window smaller than the board: the page can scroll.
test('the page neither scrolls nor zooms under fingers on the board, and does elsewhere',
  () => withBoard({ hasTouch: true, viewport: { width: 600, height: 400 } }, async (boardPage) => {
  const finger = new Finger(boardPage);
  const { page } = boardPage;
  await finger.down(400, 300);
  await finger.moveAlong([[350, 250], [300, 200], [250, 150], [200, 100]]);
  await finger.up();
  await finger.send('touchStart', [boardPage.at(300, 200), boardPage.at(340, 200)]);
  for (let step = 1; step <= 5; ++step) {
    await finger.send('touchMove', [boardPage.at(300 - 20 * step, 200),
                                    boardPage.at(340 + 20 * step, 200)]);
  }
  await finger.up();
  await page.waitForTimeout(300);
  assert.deepEqual(await scrollAndZoom(page), { scrollX: 0, scrollY: 0, zoom: 1 },
                   'a finger on the board');

  // The same stroke on the menu bar, right of its items, scrolls the page.
  const start = { x: 580, y: 12 };
  await finger.send('touchStart', [start]);
  for (let step = 1; step <= 6; ++step) {
    await finger.send('touchMove', [{ x: start.x - 40 * step, y: start.y }]);
  }
  await finger.up();
  await page.waitForTimeout(300);
  assert.ok((await scrollAndZoom(page)).scrollX > 0, 'a finger on the menu bar scrolls');

  // And two fingers spreading there zoom it.
  await finger.send('touchStart', [{ x: 480, y: 12 }, { x: 520, y: 12 }]);
  for (let step = 1; step <= 5; ++step) {
    await finger.send('touchMove', [{ x: 480 - 15 * step, y: 12 }, { x: 520 + 15 * step, y: 12 }]);
  }
  await finger.up();
  await page.waitForTimeout(300);
  assert.ok((await scrollAndZoom(page)).zoom > 1, 'two fingers on the menu bar zoom');
}));
