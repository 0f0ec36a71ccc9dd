// SPDX-License-Identifier: GPL-3.0-or-later

// Clicking instead of dragging, for a user who can click but not drag: switched on by the
// switch in the page's toolbar or by M on the board, a first click picks a piece up, a second
// puts it down, Esc puts it back. The switch shows the board's state however it was switched.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';
import { pieceElements, statusText, tabTo } from './board-keyboard.mjs';

function switchPressed(boardPage) {
  return boardPage.evaluate(() => document.getElementById('click-switch').getAttribute('aria-pressed'));
}

async function placeOfX(boardPage) {
  const x = (await pieceElements(boardPage)).find((piece) => piece.id === 'Knotenx');
  return { at: x.at, place: x.place };
}

// The worked drag, done as a drag, is what the two clicks must give.
const worked = ['move 30 35', 'press left 30 35', 'move 300 200', 'release left 300 200'];

export const clickToMoveScenarios = [
  {
    name: 'the switch turns it on: a click on X at (30,35) and a click at (300,200) put X at ' +
          '(280,175)',
    run: async (boardPage) => {
      assert.equal(await switchPressed(boardPage), 'false', 'off at the start');
      const centre = await boardPage.centreOf('#click-switch');
      assert.ok(centre, 'the switch shows');
      assert.equal(await boardPage.evaluate(() => document.getElementById('click-switch').textContent),
                   'Klicken statt Ziehen');
      await boardPage.clickAt(centre);
      assert.equal(await switchPressed(boardPage), 'true');
      assert.equal(await statusText(boardPage), 'Klicken statt Ziehen: an');
      await boardPage.measureBoard();

      await boardPage.clickAt(boardPage.at(30, 35));
      await boardPage.moveTo(300, 200);
      // X alone in the work area is a tree's root.
      assert.equal((await placeOfX(boardPage)).place, 'im Arbeitsbereich bei 280, 175. Wurzel',
                   'the piece follows the pointer with its grab point');
      await boardPage.clickAt(boardPage.at(300, 200));
      await boardPage.moveTo(400, 300);
      assert.deepEqual(await placeOfX(boardPage),
                       { at: [280, 175], place: 'im Arbeitsbereich bei 280, 175. Wurzel' },
                       'the second click put it down');
      await expectCanvasToMatch(assert, boardPage, [...worked, 'move 400 300'],
                                'two clicks, as the worked drag');

      await boardPage.clickAt(centre);
      assert.equal(await switchPressed(boardPage), 'false');
      assert.equal(await statusText(boardPage), 'Klicken statt Ziehen: aus');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'M on the board switches it and the switch follows; Esc after the first click puts the ' +
          'piece back',
    run: async (boardPage) => {
      await tabTo(boardPage, 'Knoten X');
      await boardPage.keyboard.press('m');
      assert.equal(await switchPressed(boardPage), 'true', 'M switched it on');
      await boardPage.keyboard.press('m');
      assert.equal(await switchPressed(boardPage), 'false', 'and off');
      await boardPage.keyboard.press('m');
      assert.equal(await switchPressed(boardPage), 'true');

      await boardPage.clickAt(boardPage.at(30, 35));
      await boardPage.moveTo(300, 200);
      assert.deepEqual((await placeOfX(boardPage)).at, [280, 175], 'X is carried');
      await boardPage.keyboard.press('Escape');
      assert.deepEqual(await placeOfX(boardPage), { at: [10, 10], place: 'in der Ablage' },
                       'Esc put it back');
      await expectCanvasToMatch(assert, boardPage, ['move 300 200'], 'X back at home');
      // The next click picks nothing up: it lies on no piece, and the board is as it was.
      await boardPage.clickAt(boardPage.at(400, 300));
      await boardPage.moveTo(300, 200);
      await expectCanvasToMatch(assert, boardPage, ['move 300 200'], 'nothing carried');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
];
