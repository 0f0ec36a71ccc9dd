// SPDX-License-Identifier: GPL-3.0-or-later

// The board at the screen's resolution: with more device pixels than CSS pixels (a high-density
// screen, the browser's zoom) the canvas holds the core's frame drawn at that scale, one canvas
// pixel on one pixel of the screen, while the board keeps its size on the page and the pointer
// still lands on the board pixel under it.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';
import { nativeLines, playOnPage } from '../support/event-script.mjs';
import { clickItem } from './menu.mjs';

const workedDrag = [['move', 30, 35], ['down', 'left'], ['move', 300, 200], ['up', 'left'],
                    ['move', 60, 150], ['down', 'right'], ['up', 'right']];

export async function shownSize(boardPage) {
  return boardPage.evaluate(() => {
    const canvas = document.getElementById('board');
    const box = canvas.getBoundingClientRect();
    return { cssWidth: box.width, cssHeight: box.height, width: canvas.width,
             height: canvas.height };
  });
}

export const scaleScenarios = [
  ...[2, 1.5].map((scale) => ({
    name: `at ${scale} device pixels per board pixel the canvas holds the core's frame at that ` +
          'scale',
    options: { deviceScaleFactor: scale },
    needs: scale === Math.floor(scale) ? [] : ['fractionalScale'],
    run: async (boardPage) => {
      const client = await boardPage.clientArea();
      assert.deepEqual(client, { width: 900, height: 700 - boardPage.board.y, scale });
      const shown = await shownSize(boardPage);
      assert.deepEqual(shown, {
        cssWidth: Math.ceil(900 * scale) / scale,
        cssHeight: Math.ceil(client.height * scale) / scale,
        width: Math.ceil(900 * scale),
        height: Math.ceil(client.height * scale),
      });
      await expectCanvasToMatch(assert, boardPage, [], 'the home layout');
      await playOnPage(boardPage, workedDrag);
      await expectCanvasToMatch(assert, boardPage, nativeLines(workedDrag),
                                'the node dragged to (280,175), the edge turned');
      await clickItem(boardPage, ['Fall 3']);
      await expectCanvasToMatch(assert, boardPage, ['choose Balance12'], 'Fall 3');
      assert.deepEqual(await boardPage.problems(), []);
    },
  })),
  {
    // Zooming the page to 200 % halves the viewport in CSS pixels and doubles the pixel ratio.
    name: 'zooming the page draws the board afresh at the new pixel ratio',
    needs: ['pixelRatioChange'],
    run: async (boardPage) => {
      await playOnPage(boardPage, workedDrag);
      await boardPage.session.setViewport({ width: 450, height: 350, deviceScaleFactor: 2 });
      await boardPage.waitFor(() => document.getElementById('board').width === 2 * 844);
      assert.deepEqual(await boardPage.clientArea(), { width: 844, height: 633, scale: 2 },
                       'the whole board at least, now larger than the window');
      assert.equal((await shownSize(boardPage)).cssWidth, 844,
                   'the board keeps its size in CSS pixels');
      await expectCanvasToMatch(assert, boardPage, nativeLines(workedDrag), 'at 2 after the zoom');
      await boardPage.measureBoard();
      await boardPage.moveTo(300, 200);
      await boardPage.mouse.down();
      await boardPage.moveTo(320, 210);
      await boardPage.mouse.up();
      await expectCanvasToMatch(assert, boardPage, [...nativeLines(workedDrag), 'move 300 200',
                                                    'press left 300 200', 'move 320 210',
                                                    'release left 320 210'],
                                'the node dragged on at the new scale');
    },
  },
];
