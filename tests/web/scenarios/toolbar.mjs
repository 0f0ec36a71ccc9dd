// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own toolbar beside the menu bar, outside the board: a toolbar with a name, reached
// and worked with the keys, its focus shown. Its switch shows the board fitted into the window
// or at its own size (1:1); a mouse user starts at 1:1, with the page to scroll.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';

async function toolbarState(boardPage) {
  return boardPage.evaluate(() => {
    const toolbar = document.getElementById('page-tools');
    const button = document.getElementById('fit-switch');
    const board = document.getElementById('board').getBoundingClientRect();
    const bar = document.getElementById('menubar').getBoundingClientRect();
    const tools = toolbar.getBoundingClientRect();
    const focus = getComputedStyle(button);
    return {
      role: toolbar.getAttribute('role'),
      name: toolbar.getAttribute('aria-label'),
      pressed: button.getAttribute('aria-pressed'),
      caption: button.textContent,
      focused: document.activeElement === button,
      focusMark: document.activeElement === button && focus.outlineStyle !== 'none' &&
                 parseFloat(focus.outlineWidth) >= 2,
      besideTheMenuBar: tools.top < bar.bottom && tools.bottom > bar.top && tools.left >= bar.right,
      belowTheMenuBarAtTheRight: tools.top >= bar.bottom &&
                                 Math.abs(tools.right - document.documentElement.clientWidth) < 1,
      aboveTheBoard: tools.bottom <= board.top,
    };
  });
}

async function scrollable(boardPage) {
  return boardPage.evaluate(() => {
    const root = document.documentElement;
    return root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight;
  });
}

export const toolbarScenarios = [
  {
    name: 'a named toolbar beside the menu bar holds the switch; Tab reaches it, its focus shows, ' +
          'Space and Enter work it',
    options: { viewport: { width: 600, height: 400 } },
    run: async (boardPage) => {
      const before = await toolbarState(boardPage);
      // 600 pixels hold the menu bar or the toolbar, not both: the toolbar wraps onto the row
      // below, at the right.
      assert.deepEqual(before, {
        role: 'toolbar', name: 'Werkzeuge', pressed: 'false', caption: 'Einpassen',
        focused: false, focusMark: false, besideTheMenuBar: false, belowTheMenuBarAtTheRight: true,
        aboveTheBoard: true,
      }, 'a mouse user in a small window starts at 1:1');
      assert.equal(await scrollable(boardPage), true, 'at 1:1 the page scrolls to the board');

      // Tab: the menu bar is one stop, the toolbar the next.
      await boardPage.keyboard.press('Tab');
      assert.equal(await boardPage.evaluate(() => document.activeElement.textContent),
                   'Grundstellung');
      await boardPage.keyboard.press('Tab');
      const focused = await toolbarState(boardPage);
      assert.equal(focused.focused, true, 'the second Tab reaches the switch');
      assert.equal(focused.focusMark, true, 'its focus shows');

      await boardPage.keyboard.press(' ');
      assert.equal((await toolbarState(boardPage)).pressed, 'true', 'Space switches it on');
      assert.equal(await scrollable(boardPage), false, 'fitted, nothing to scroll');
      const space = { width: 600, height: 400 - boardPage.board.y };
      const canvas = await boardPage.evaluate(() => {
        const r = document.getElementById('board').getBoundingClientRect();
        return { width: r.width, height: r.height };
      });
      assert.ok(Math.abs(canvas.width - space.width) <= 1 &&
                Math.abs(canvas.height - space.height) <= 1,
                `the board fills the space below the bars: ${JSON.stringify(canvas)}`);

      await boardPage.keyboard.press('Enter');
      assert.equal((await toolbarState(boardPage)).pressed, 'false', 'Enter switches it off');
      assert.deepEqual(await boardPage.canvasSize(), { width: 844, height: 633 });
      await expectCanvasToMatch(assert, boardPage, [], 'back at 1:1');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'the switch works with the mouse, and a drag goes on as before after switching back',
    options: { viewport: { width: 600, height: 400 } },
    run: async (boardPage) => {
      const centre = await boardPage.centreOf('#fit-switch');
      await boardPage.clickAt(centre);
      assert.equal((await toolbarState(boardPage)).pressed, 'true');
      await boardPage.clickAt(centre);
      assert.equal((await toolbarState(boardPage)).pressed, 'false');
      await boardPage.measureBoard();
      await boardPage.moveTo(30, 35);
      await boardPage.mouse.down();
      await boardPage.moveTo(300, 200);
      await boardPage.mouse.up();
      await expectCanvasToMatch(assert, boardPage, ['move 30 35', 'press left 30 35',
                                                    'move 300 200', 'release left 300 200'],
                                'the node at (280, 175)');
    },
  },
];
