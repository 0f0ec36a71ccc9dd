// SPDX-License-Identifier: GPL-3.0-or-later

// A pen works as the mouse: hovering moves the pointer, the tip is the left button and the
// barrel button the right one.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';

// Pen input as the tablet sends it, at board points.
async function pen(boardPage, steps) {
  await boardPage.session.pen(steps.map(([type, x, y, ...buttons]) => {
    const p = boardPage.at(x, y);
    return [type, p.x, p.y, ...buttons];
  }));
}

export const penScenarios = [
  {
    name: 'the pen drags with its tip, the grab point taken while it hovered',
    needs: ['pen'],
    run: async (boardPage) => {
      await boardPage.evaluate(() => {
        document.getElementById('board').addEventListener('pointerdown', (event) => {
          window.avlPointerType ??= event.pointerType;
        });
      });
      await pen(boardPage, [
        ['mouseMoved', 30, 35],
        ['mousePressed', 30, 35, 'left'],
        ['mouseMoved', 150, 120, 'none', 'left'],
        ['mouseMoved', 300, 200, 'none', 'left'],
        ['mouseReleased', 300, 200, 'left', 'none'],
      ]);
      assert.equal(await boardPage.evaluate(() => window.avlPointerType), 'pen',
                   'the browser reports a pen');
      await expectCanvasToMatch(assert, boardPage, [
        'move 30 35', 'press left 30 35', 'move 150 120', 'move 300 200', 'release left 300 200',
      ], 'the node at (280, 175)');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'the barrel button turns an edge over',
    needs: ['pen'],
    run: async (boardPage) => {
      await pen(boardPage, [
        ['mouseMoved', 60, 150],
        ['mousePressed', 60, 150, 'right'],
        ['mouseReleased', 60, 150, 'right', 'none'],
      ]);
      await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                                'the topmost edge turned');
    },
  },
];
