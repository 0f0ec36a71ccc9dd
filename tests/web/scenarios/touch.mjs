// SPDX-License-Identifier: GPL-3.0-or-later

// A finger on the board through the browser's own touch input: a drag keeps the spot the piece
// was taken at under the finger, a finger resting 500 ms on an edge turns it over, and the page
// neither scrolls nor zooms under a finger on the board.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';

// Fingers on the touch screen, at board points.
export class Finger {
  constructor(boardPage, finger = 0) {
    this.boardPage = boardPage;
    this.finger = finger;
  }

  async down(x, y) {
    const p = this.boardPage.at(x, y);
    await this.boardPage.touch.down(this.finger, p.x, p.y);
  }

  async moveAlong(points) {
    for (const [x, y] of points) {
      const p = this.boardPage.at(x, y);
      await this.boardPage.touch.move(this.finger, p.x, p.y);
    }
  }

  async up() {
    await this.boardPage.touch.up(this.finger);
  }
}

async function scrollAndZoom(boardPage) {
  return boardPage.evaluate(() => ({
    scrollX: window.scrollX,
    scrollY: window.scrollY,
    zoom: window.visualViewport.scale,
  }));
}

// The board at its own size, as a mouse user has it: the page control switched to 1:1 where the
// page fitted the board for a finger.
export async function showOneToOne(boardPage) {
  const fitted = await boardPage.evaluate(
    () => document.getElementById('fit-switch').getAttribute('aria-pressed') === 'true');
  if (fitted) {
    await boardPage.clickAt(await boardPage.centreOf('#fit-switch'));
    await boardPage.measureBoard();
  }
}

// One finger and then two spreading on the board: the page stays as it was.
async function strokesOnTheBoard(boardPage) {
  const finger = new Finger(boardPage);
  await finger.down(400, 300);
  await finger.moveAlong([[350, 250], [300, 200], [250, 150], [200, 100]]);
  await finger.up();
  const second = new Finger(boardPage, 1);
  await finger.down(300, 200);
  await second.down(340, 200);
  for (let step = 1; step <= 5; ++step) {
    await finger.moveAlong([[300 - 20 * step, 200]]);
    await second.moveAlong([[340 + 20 * step, 200]]);
  }
  await finger.up();
  await second.up();
  await new Promise((done) => setTimeout(done, 300));
  assert.deepEqual(await scrollAndZoom(boardPage), { scrollX: 0, scrollY: 0, zoom: 1 },
                   'a finger on the board');
}

export const touchScenarios = [
  {
    name: 'a finger drags a piece with the spot it took it at kept under the finger',
    options: { touch: true },
    needs: ['touch'],
    run: async (boardPage) => {
      const finger = new Finger(boardPage);
      await finger.down(30, 35);  // 20 and 25 into the node box at (10, 10)
      await finger.moveAlong([[40, 45], [150, 120], [300, 200]]);
      await finger.up();
      await expectCanvasToMatch(assert, boardPage, [
        'move 30 35', 'press left 30 35', 'move 40 45', 'move 150 120', 'move 300 200',
        'release left 300 200',
      ], 'the node at (280, 175)');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'a finger resting 500 ms on an edge turns it over; a shorter touch does not',
    options: { touch: true, clock: true },
    needs: ['touch'],
    run: async (boardPage) => {
      const finger = new Finger(boardPage);
      const { clock } = boardPage;
      await finger.down(60, 150);
      await clock.runFor(499);
      await finger.up();
      await expectCanvasToMatch(assert, boardPage, [], 'a touch of 499 ms turns nothing');

      await finger.down(60, 150);
      await clock.runFor(500);
      await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                                'the edge turned while the finger still rests');
      await clock.runFor(1000);
      await finger.up();
      await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                                'turned once only');
      assert.equal(await boardPage.evaluate(() => document.getElementById('hint').hidden), true,
                   'no hint for a finger');
    },
  },
  {
    name: 'after a long press on a piece the finger can still drag it',
    options: { touch: true, clock: true },
    needs: ['touch'],
    run: async (boardPage) => {
      const finger = new Finger(boardPage);
      await finger.down(30, 35);
      await boardPage.clock.runFor(600);
      await finger.moveAlong([[31, 36], [300, 200]]);  // a small wobble counts as resting
      await finger.up();
      await expectCanvasToMatch(assert, boardPage, [
        'move 30 35', 'press left 30 35', 'move 300 200', 'release left 300 200',
      ], 'the node at (280, 175)');
    },
  },
  {
    // A window smaller than the board, the board at its own size: the page can scroll.
    name: 'the page neither scrolls nor zooms under fingers on the board',
    options: { touch: true, viewport: { width: 600, height: 400 } },
    needs: ['touch'],
    run: async (boardPage) => {
      await showOneToOne(boardPage);
      await strokesOnTheBoard(boardPage);
    },
  },
  {
    name: 'the page neither scrolls nor zooms under fingers on the board, and does elsewhere',
    options: { touch: true, viewport: { width: 600, height: 400 } },
    needs: ['touch', 'touchScrolling'],
    run: async (boardPage) => {
      await showOneToOne(boardPage);
      const { touch } = boardPage;
      await strokesOnTheBoard(boardPage);

      // The same stroke on the menu bar, right of its items (and left of the page's toolbar),
      // scrolls the page.
      const start = await boardPage.evaluate(() => {
        const items = [...document.querySelectorAll('#menubar > .menu-entry')];
        const tools = document.getElementById('page-tools').getBoundingClientRect();
        return { x: (items.at(-1).getBoundingClientRect().right + tools.left) / 2, y: 12 };
      });
      await touch.down(0, start.x, start.y);
      for (let step = 1; step <= 6; ++step) await touch.move(0, start.x - 40 * step, start.y);
      await touch.up(0);
      await new Promise((done) => setTimeout(done, 300));
      assert.ok((await scrollAndZoom(boardPage)).scrollX > 0, 'a finger on the menu bar scrolls');

      // And two fingers spreading there zoom it.
      await touch.down(0, start.x - 20, 12);
      await touch.down(1, start.x + 20, 12);
      for (let step = 1; step <= 5; ++step) {
        await touch.move(0, start.x - 20 - 15 * step, 12);
        await touch.move(1, start.x + 20 + 15 * step, 12);
      }
      await touch.up(0);
      await touch.up(1);
      await new Promise((done) => setTimeout(done, 300));
      assert.ok((await scrollAndZoom(boardPage)).zoom > 1, 'two fingers on the menu bar zoom');
    },
  },
];
