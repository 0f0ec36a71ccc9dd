// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse and keys through the real browser: each event script, played with real input on the
// page, leaves the canvas exactly as the native core paints it after the same script.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { boardTests, expectCanvasToMatch } from './support/board-page.mjs';
import { nativeLines, playOnPage } from './support/event-script.mjs';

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
    script: [grabX, ['down', 'left'], toWorkArea, ['move', -20, 300, 'outside'],
             ['move', 500, 300], ['up', 'left']],
  },
  {
    name: 'a release outside the viewport drops the piece where it waited',
    script: [grabX, ['down', 'left'], toWorkArea, ['move', 300, 720, 'outside'],
             ['up', 'left'], ['move', 500, 300]],
  },
  {
    name: 'losing the focus in mid-drag leaves the piece where it is',
    script: [grabX, ['down', 'left'], toWorkArea, ['blur'], ['move', 400, 300],
             ['up', 'left']],
  },
];

const { withBoard } = boardTests();

for (const { name, script } of scripts) {
  test(name, () => withBoard(async (boardPage) => {
    await playOnPage(boardPage, script);
    await expectCanvasToMatch(assert, boardPage, nativeLines(script), name);
    assert.deepEqual(boardPage.problems, []);
  }));
}

test('Esc belongs to the drag even while the menu bar has the focus',
  () => withBoard(async (boardPage) => {
  const focused = () => boardPage.page.evaluate(() => document.activeElement?.textContent);
  const script = [['key', 'F10'], ['keyup', 'F10'], grabX, ['down', 'left'], toWorkArea,
                  ['key', 'Escape'], ['keyup', 'Escape'], ['move', 400, 300]];
  await playOnPage(boardPage, script);
  assert.equal(await focused(), 'Grundstellung', 'the menu bar kept the focus: Esc was not its');
  await boardPage.page.mouse.up();
  await expectCanvasToMatch(assert, boardPage, [...nativeLines(script), 'release left 400 300'],
                            'the drag ended at the Esc');
}));

test('a drag that leaves the viewport shows the piece waiting at its last place',
  () => withBoard(async (boardPage) => {
  const script = [grabX, ['down', 'left'], toWorkArea, ['move', -20, 300, 'outside']];
  await playOnPage(boardPage, script);
  await expectCanvasToMatch(assert, boardPage, nativeLines(script), 'outside the viewport');
  await boardPage.page.mouse.up();
}));

test('the pointer shapes: drag, no-drop over the divider and outside, the drag shape page-wide',
  () => withBoard(async (boardPage) => {
  const { page } = boardPage;
  const menuBar = { x: 400, y: 12 };  // right of the last item on the bar
  await boardPage.moveTo(30, 35);
  assert.equal(await boardPage.cursorAt(boardPage.at(30, 35)), 'move', 'over a piece');
  await boardPage.moveTo(500, 400);
  assert.equal(await boardPage.cursorAt(boardPage.at(500, 400)), 'default', 'over the bare form');
  await boardPage.moveTo(184, 600);
  assert.equal(await boardPage.cursorAt(boardPage.at(184, 600)), 'default', 'over the divider');
  assert.equal(await boardPage.cursorAt(menuBar), 'default', 'over the menu bar');

  await boardPage.moveTo(30, 35);
  await page.mouse.down();
  assert.equal(await boardPage.cursorAt(boardPage.at(30, 35)), 'move', 'dragging over the piece');
  assert.equal(await boardPage.cursorAt(menuBar), 'move', 'the drag shape over the menu bar');
  await boardPage.moveTo(184, 600);  // past the piece in one step: the divider is the target
  assert.equal(await boardPage.cursorAt(boardPage.at(184, 600)), 'no-drop', 'over the divider');
  assert.equal(await boardPage.cursorAt(menuBar), 'no-drop', 'shown over the whole page');
  await page.mouse.move(menuBar.x, menuBar.y);
  assert.equal(await boardPage.cursorAt(menuBar), 'move', 'over the menu bar the form accepts');
  await page.mouse.move(-30, 300);
  assert.equal(await boardPage.cursorAt(menuBar), 'no-drop', 'outside the viewport');
  await boardPage.moveTo(500, 400);
  await page.mouse.up();
  assert.equal(await boardPage.cursorAt(menuBar), 'default', 'after the drop, over the menu bar');
  assert.equal(await boardPage.cursorAt(boardPage.at(500, 400)), 'move', 'over the dropped piece');
  await boardPage.moveTo(100, 500);
  assert.equal(await boardPage.cursorAt(boardPage.at(100, 500)), 'default', 'over the bare form');
  assert.deepEqual(boardPage.problems, []);
}));

test('no context menu on the board: a right press there reaches the board only',
  () => withBoard(async (boardPage) => {
  const shown = await boardPage.page.evaluate(() => {
    const canvas = document.getElementById('board');
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    return canvas.dispatchEvent(event);
  });
  assert.equal(shown, false, 'the context menu event is cancelled');
}));
