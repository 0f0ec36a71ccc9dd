// SPDX-License-Identifier: GPL-3.0-or-later

// Checking a tree in the page through real input: "Fall 4.1" from the menu bar, the single
// rotation made with the mouse, and the toolbar's "Prüfen" button. The verdict goes to the status
// area and shows in its panel below the tree; before the rotation the panel opens below x, which
// the verdict names.

import assert from 'node:assert/strict';

import { clickItem } from './menu.mjs';

// The ten drags of the rotation, from a point on the piece that lies uppermost there to where
// that point goes, in board pixels: the same as the desktop's tests take
// (tests/support/SingleRotationDrags.h).
export const singleRotationOfFall41 = [
  [560, 20, 20, 80],     // x's label "h" back to the palette
  [660, 200, 810, 350],  // x's right subtree h-3 to (770, 310)
  [520, 30, 670, 180],   // x to (650, 160)
  [150, 80, 720, 170],   // a label "h-2" from the palette beside x
  [390, 180, 520, 30],   // y to the root's place (500, 10)
  [440, 170, 570, 20],   // y's label "h-1" beside it
  [250, 350, 380, 200],  // y's left subtree h-2 to (360, 160)
  [300, 250, 580, 250],  // an edge below x on the left, at (550, 210)
  [450, 250, 730, 250],  // an edge below x on the right, at (700, 210)
  [520, 340, 550, 340],  // y's right subtree h-3, x's left one now, at (520, 310)
];

async function verdictShown(boardPage) {
  return boardPage.evaluate(() => {
    const panel = document.getElementById('verdict');
    const board = document.getElementById('board').getBoundingClientRect();
    const r = panel.getBoundingClientRect();
    return {
      shown: !panel.hidden,
      text: panel.textContent,
      status: document.getElementById('status').textContent,
      at: panel.hidden ? null : { x: Math.round(r.left - board.left), y: Math.round(r.top - board.top) },
    };
  });
}

async function pressCheck(boardPage) {
  await boardPage.clickAt(await boardPage.centreOf('#check'));
}

export const checkScenarios = [
  {
    name: 'the single rotation of "Fall 4.1" made with the mouse, the Check button: correct, ' +
          'height h-1',
    options: { viewport: { width: 1000, height: 760 } },
    run: async (boardPage) => {
      assert.equal(await boardPage.evaluate(() => document.getElementById('check').textContent),
                   'Prüfen');
      await clickItem(boardPage, ['Fall 4']);
      await clickItem(boardPage, ['Fall 4', 'Fall 4.1']);
      await pressCheck(boardPage);
      const before = await verdictShown(boardPage);
      const unbalanced = 'Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3';
      assert.deepEqual(before, { shown: true, text: unbalanced, status: unbalanced,
                                 at: { x: 500, y: 10 + 51 + 6 } },
                       'as it stands, x is named and the panel opens below it');

      for (const [fromX, fromY, toX, toY] of singleRotationOfFall41) {
        await boardPage.moveTo(fromX, fromY);
        await boardPage.mouse.down();
        for (let step = 1; step <= 4; ++step) {
          await boardPage.moveTo(fromX + ((toX - fromX) * step) / 4,
                                 fromY + ((toY - fromY) * step) / 4);
        }
        await boardPage.mouse.up();
      }
      assert.equal((await verdictShown(boardPage)).shown, false, 'the first drag ended it');

      await pressCheck(boardPage);
      const correct = 'Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher';
      assert.deepEqual(await verdictShown(boardPage),
                       { shown: true, text: correct, status: correct, at: { x: 360, y: 386 } },
                       'correct, below the tree');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
];
