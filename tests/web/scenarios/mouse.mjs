// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse and keys through the real browser: each event script, played with real input on the
// page, leaves the canvas exactly as the native core paints it after the same script.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';
import { nativeLines, playOnPage } from '../support/event-script.mjs';

// Knotenx lies at (10, 10) at home; with the pointer resting on it at (20, 25) inside it and the
// press there, a move to (300, 200) puts it at (280, 175).
const grabX = ['move', 30, 35];
const toWorkArea = ['move', 300, 200];

const scripts = [
  {
    name: 'the worked drag puts the node at (280,175)',
    script: [grabX, ['down', 'left'], toWorkArea, ['up', 'left']],
  },
  {
    name: 'a right press turns the topmost edge over',
    script: [['move', 60, 150], ['down', 'right'], ['up', 'right']],
  },
  {
    name: 'a middle press turns it over too',
    script: [['move', 60, 150], ['down', 'middle'], ['up', 'middle']],
  },
  {
    name: 'Esc ends the drag where the last step left the piece',
    script: [grabX, ['down', 'left'], toWorkArea, ['key', 'Escape'], ['keyup', 'Escape'],
             ['move', 400, 300], ['up', 'left']],
  },
  {
    name: 'releasing the right button drops the piece; a right press in mid-drag does nothing',
    script: [grabX, ['down', 'left'], toWorkArea, ['down', 'right'], ['move', 350, 250],
             ['up', 'right'], ['move', 400, 300], ['up', 'left']],
  },
  {
    name: 'a middle click in mid-drag neither drops nor cancels',
    script: [grabX, ['down', 'left'], toWorkArea, ['down', 'middle'], ['up', 'middle'],
             ['move', 350, 250], ['up', 'left']],
  },
  {
    name: 'Ctrl in mid-drag moves nothing',
    script: [grabX, ['down', 'left'], toWorkArea, ['key', 'Control'], ['keyup', 'Control'],
             ['move', 310, 210], ['key', 'Control'], ['keyup', 'Control'], ['up', 'left']],
  },
  {
    name: 'over the menu bar the form is the target: the piece follows above the board',
    script: [grabX, ['down', 'left'], ['move', 300, -5, 'frame'], ['up', 'left']],
  },
  {
    name: 'a drag that leaves the viewport waits there and jumps back under the pointer',
    needs: ['pointerOutside'],
    script: [grabX, ['down', 'left'], toWorkArea, ['move', -20, 300, 'outside'],
             ['move', 500, 300], ['up', 'left']],
  },
  {
    name: 'a release outside the viewport drops the piece where it waited',
    needs: ['pointerOutside'],
    script: [grabX, ['down', 'left'], toWorkArea, ['move', 300, 720, 'outside'],
             ['up', 'left'], ['move', 500, 300]],
  },
  {
    name: 'losing the focus in mid-drag leaves the piece where it is',
    script: [grabX, ['down', 'left'], toWorkArea, ['blur'], ['move', 400, 300],
             ['up', 'left']],
  },
];

export const mouseScenarios = [
  ...scripts.map(({ name, needs, script }) => ({
    name,
    needs,
    run: async (boardPage) => {
      await playOnPage(boardPage, script);
      await expectCanvasToMatch(assert, boardPage, nativeLines(script), name);
      assert.deepEqual(await boardPage.problems(), []);
    },
  })),
  {
    name: 'Esc belongs to the drag even while the menu bar has the focus',
    run: async (boardPage) => {
      const focused = () => boardPage.evaluate(() => document.activeElement?.textContent);
      const script = [['key', 'F10'], ['keyup', 'F10'], grabX, ['down', 'left'], toWorkArea,
                      ['key', 'Escape'], ['keyup', 'Escape'], ['move', 400, 300]];
      await playOnPage(boardPage, script);
      assert.equal(await focused(), 'Grundstellung',
                   'the menu bar kept the focus: Esc was not its');
      await boardPage.mouse.up();
      await expectCanvasToMatch(assert, boardPage,
                                [...nativeLines(script), 'release left 400 300'],
                                'the drag ended at the Esc');
    },
  },
  {
    name: 'a drag that leaves the viewport shows the piece waiting at its last place',
    needs: ['pointerOutside'],
    run: async (boardPage) => {
      const script = [grabX, ['down', 'left'], toWorkArea, ['move', -20, 300, 'outside']];
      await playOnPage(boardPage, script);
      await expectCanvasToMatch(assert, boardPage, nativeLines(script), 'outside the viewport');
      await boardPage.mouse.up();
    },
  },
  {
    name: 'the pointer shapes: drag, no-drop over the divider and outside, the drag shape ' +
          'page-wide',
    run: async (boardPage) => {
      const menuBar = { x: 400, y: 12 };  // right of the last item on the bar
      const cursorAt = (point) => boardPage.cursorAt(point);
      await boardPage.moveTo(30, 35);
      assert.equal(await cursorAt(boardPage.at(30, 35)), 'move', 'over a piece');
      await boardPage.moveTo(500, 400);
      assert.equal(await cursorAt(boardPage.at(500, 400)), 'default', 'over the bare form');
      await boardPage.moveTo(184, 600);
      assert.equal(await cursorAt(boardPage.at(184, 600)), 'default', 'over the divider');
      assert.equal(await cursorAt(menuBar), 'default', 'over the menu bar');

      await boardPage.moveTo(30, 35);
      await boardPage.mouse.down();
      assert.equal(await cursorAt(boardPage.at(30, 35)), 'move', 'dragging over the piece');
      assert.equal(await cursorAt(menuBar), 'move', 'the drag shape over the menu bar');
      await boardPage.moveTo(184, 600);  // past the piece in one step: the divider is the target
      assert.equal(await cursorAt(boardPage.at(184, 600)), 'no-drop', 'over the divider');
      assert.equal(await cursorAt(menuBar), 'no-drop', 'shown over the whole page');
      await boardPage.mouse.move(menuBar.x, menuBar.y);
      assert.equal(await cursorAt(menuBar), 'move', 'over the menu bar the form accepts');
      await boardPage.moveTo(500, 400);
      await boardPage.mouse.up();
      assert.equal(await cursorAt(menuBar), 'default', 'after the drop, over the menu bar');
      assert.equal(await cursorAt(boardPage.at(500, 400)), 'move', 'over the dropped piece');
      await boardPage.moveTo(100, 500);
      assert.equal(await cursorAt(boardPage.at(100, 500)), 'default', 'over the bare form');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'the no-drop shape shows over the whole page while a drag is outside the viewport',
    needs: ['pointerOutside'],
    run: async (boardPage) => {
      const menuBar = { x: 400, y: 12 };
      await boardPage.moveTo(30, 35);
      await boardPage.mouse.down();
      await boardPage.mouse.move(menuBar.x, menuBar.y);
      assert.equal(await boardPage.cursorAt(menuBar), 'move', 'over the menu bar the form accepts');
      await boardPage.mouse.move(-30, 300);
      assert.equal(await boardPage.cursorAt(menuBar), 'no-drop', 'outside the viewport');
      await boardPage.moveTo(500, 400);
      await boardPage.mouse.up();
      assert.equal(await boardPage.cursorAt(menuBar), 'default', 'after the drop');
    },
  },
  {
    name: 'no context menu on the board: a right press there reaches the board only',
    run: async (boardPage) => {
      const shown = await boardPage.evaluate(() => {
        const canvas = document.getElementById('board');
        const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
        return canvas.dispatchEvent(event);
      });
      assert.equal(shown, false, 'the context menu event is cancelled');
    },
  },
  {
    name: 'a real right press on the board opens no context menu and turns the edge',
    run: async (boardPage) => {
      await boardPage.evaluate(() => {
        window.avlContextMenus = [];
        window.addEventListener('contextmenu', (event) => {
          window.avlContextMenus.push(event.defaultPrevented);
        });
      });
      await boardPage.moveTo(60, 150);
      await boardPage.mouse.down('right');
      await boardPage.mouse.up('right');
      const seen = await boardPage.evaluate(() => window.avlContextMenus);
      assert.ok(seen.every((prevented) => prevented),
                `every context menu the press raised was held back: ${JSON.stringify(seen)}`);
      await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                                'the topmost edge turned');
    },
  },
];
