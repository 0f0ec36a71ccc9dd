// SPDX-License-Identifier: GPL-3.0-or-later

// A pen works as the mouse: hovering moves the pointer, the tip is the left button and the
// barrel button the right one.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { boardTests, expectCanvasToMatch } from './support/board-page.mjs';

// Pen input as the tablet sends it, at board points.
async function pen(boardPage, steps) {
  const session = await boardPage.context.newCDPSession(boardPage.page);
  const buttonBits = { none: 0, left: 1, right: 2 };
  for (const [type, x, y, button = 'none', held = button] of steps) {
    await session.send('Input.dispatchMouseEvent', {
      type, ...boardPage.at(x, y), button, buttons: buttonBits[held], clickCount: 1,
      pointerType: 'pen',
    });
  }
  await session.detach();
}

const { withBoard } = boardTests();

test('the pen drags with its tip, the grab point taken while it hovered',
  () => withBoard(async (boardPage) => {
  const seen = boardPage.page.evaluate(() => new Promise((resolve) => {
    document.getElementById('board').addEventListener('pointerdown',
                                                      (event) => resolve(event.pointerType));
  }));
  await pen(boardPage, [
    ['mouseMoved', 30, 35],
    ['mousePressed', 30, 35, 'left'],
    ['mouseMoved', 150, 120, 'none', 'left'],
    ['mouseMoved', 300, 200, 'none', 'left'],
    ['mouseReleased', 300, 200, 'left', 'none'],
  ]);
  assert.equal(await seen, 'pen', 'the browser reports a pen');
  await expectCanvasToMatch(assert, boardPage, [
    'move 30 35', 'press left 30 35', 'move 150 120', 'move 300 200', 'release left 300 200',
  ], 'the node at (280, 175)');
  assert.deepEqual(boardPage.problems, []);
}));

test('the barrel button turns an edge over', () => withBoard(async (boardPage) => {
  await pen(boardPage, [
    ['mouseMoved', 60, 150],
    ['mousePressed', 60, 150, 'right'],
    ['mouseReleased', 60, 150, 'right', 'none'],
  ]);
  await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                            'the topmost edge turned');
}));
