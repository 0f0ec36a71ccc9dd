// SPDX-License-Identifier: GPL-3.0-or-later

// The board by keyboard alone, through real key events: the menu with F10 and the arrows, Tab
// into the board and over its pieces in the board's order, the arrows carrying a piece, Space
// turning an edge. The pieces' elements over the canvas follow the board: their names, their
// places, which of them has the focus; the status area says what happened.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';
import { focusedCaption, openMenus } from './menu.mjs';

// Every piece's element as a screen reader meets it, and where it lies on the board (board
// pixels from the canvas's corner; the board is shown at 1:1).
export async function pieceElements(boardPage) {
  return boardPage.evaluate(() => {
    const canvas = document.getElementById('board').getBoundingClientRect();
    return [...document.querySelectorAll('#board-pieces > *')].map((element) => {
      const r = element.getBoundingClientRect();
      const about = document.getElementById(element.getAttribute('aria-describedby'));
      return {
        id: element.dataset.piece,
        role: element.getAttribute('role'),
        name: element.getAttribute('aria-label'),
        place: about?.textContent ?? null,
        tabIndex: element.tabIndex,
        focused: document.activeElement === element,
        at: [Math.round(r.left - canvas.left), Math.round(r.top - canvas.top)],
      };
    });
  });
}

async function focusedPiece(boardPage) {
  return (await pieceElements(boardPage)).find((piece) => piece.focused) ?? null;
}

async function pieceNamed(boardPage, name) {
  return (await pieceElements(boardPage)).find((piece) => piece.name === name);
}

export function statusText(boardPage) {
  return boardPage.evaluate(() => document.getElementById('status').textContent);
}

async function press(boardPage, ...keys) {
  for (const key of keys) await boardPage.keyboard.press(key);
}

async function pressShifted(boardPage, key) {
  await boardPage.keyboard.down('Shift');
  await boardPage.keyboard.press(key);
  await boardPage.keyboard.up('Shift');
}

// Tab until the piece with this name has the focus: the pieces met on the way, in order.
export async function tabTo(boardPage, name) {
  const met = [];
  for (let presses = 0; presses < 40; ++presses) {
    await boardPage.keyboard.press('Tab');
    const piece = await focusedPiece(boardPage);
    if (piece) met.push(piece);
    if (piece?.name === name) return met;
  }
  throw new Error(`Tab never reached ${name}; met ${met.map((piece) => piece.name).join(', ')}`);
}

// Arrows carry the focused piece from `from` to `to`: Shift+arrow by ten, arrow by one.
async function carry(boardPage, from, to) {
  for (const [axis, less, more] of [[0, 'ArrowLeft', 'ArrowRight'], [1, 'ArrowUp', 'ArrowDown']]) {
    const distance = to[axis] - from[axis];
    const key = distance < 0 ? less : more;
    for (let i = 0; i < Math.floor(Math.abs(distance) / 10); ++i) await pressShifted(boardPage, key);
    for (let i = 0; i < Math.abs(distance) % 10; ++i) await boardPage.keyboard.press(key);
  }
}

// The place at the start of a piece's description, without the reading that follows it.
function placePart(description) {
  return description.split('. ')[0];
}

export const boardKeyboardScenarios = [
  {
    name: 'from start-up by keyboard alone: F10 chooses "Fall 4.1", Tab reaches node X, the ' +
          'arrows carry it to (280,175), Space turns an edge, a move off the window is refused',
    timeout: 240_000,
    run: async (boardPage) => {
      await press(boardPage, 'F10');
      assert.equal(await focusedCaption(boardPage), 'Grundstellung');
      await press(boardPage, 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowDown');
      assert.deepEqual(await openMenus(boardPage), ['Fall 4']);
      await press(boardPage, 'ArrowDown');
      assert.equal(await focusedCaption(boardPage), 'Fall 4.1');
      await press(boardPage, 'Enter');
      assert.deepEqual(await openMenus(boardPage), []);
      assert.equal(await statusText(boardPage), 'Fall 4.1 ausgelegt');
      // Until Tab reaches the board, nothing of the keyboard shows on it.
      await expectCanvasToMatch(assert, boardPage, ['choose Fall411'],
                                '"Fall 4.1" by the keys, before Tab');

      const met = await tabTo(boardPage, 'Knoten X');
      const onPalette = met.map((piece) => piece.place === 'in der Ablage');
      assert.deepEqual(onPalette, [...onPalette].sort((a, b) => b - a),
                       `the palette comes before the work area: ${met.map((p) => p.name)}`);
      const x = met.at(-1);
      assert.equal(x.role, 'img');
      assert.equal(x.tabIndex, 0, 'the focused piece is Tab\'s stop into the board');
      assert.equal((await pieceElements(boardPage)).filter((piece) => piece.tabIndex === 0).length,
                   1, 'one stop for Tab in the board');
      // The description: the place, then what the tree makes of the piece.
      assert.match(x.place, /^im Arbeitsbereich bei \d+, \d+\. Wurzel$/);
      assert.deepEqual(placePart(x.place), `im Arbeitsbereich bei ${x.at[0]}, ${x.at[1]}`,
                       'the element lies where the board says its piece does');

      await carry(boardPage, x.at, [280, 175]);
      const carried = await focusedPiece(boardPage);
      assert.equal(carried?.name, 'Knoten X', 'the focus stays on the carried piece');
      assert.equal(placePart(carried.place), 'im Arbeitsbereich bei 280, 175');
      assert.deepEqual(carried.at, [280, 175], 'its element went with it');
      assert.equal(await statusText(boardPage), 'im Arbeitsbereich bei 280, 175');

      // The edges: Tab on to the first one, and Space turns it over.
      let edge = await focusedPiece(boardPage);
      for (let presses = 0; edge.role !== 'button'; ++presses) {
        assert.ok(presses < 30, 'Tab reaches an edge');
        await press(boardPage, 'Tab');
        edge = await focusedPiece(boardPage);
        assert.ok(edge, 'the focus stays on the board\'s pieces');
      }
      assert.match(edge.name, /^Kante, nach (links|rechts) geneigt$/);
      await press(boardPage, ' ');
      const turned = await focusedPiece(boardPage);
      assert.equal(turned.id, edge.id);
      assert.notEqual(turned.name, edge.name, 'Space turned the edge over');
      assert.match(turned.name, /^Kante, nach (links|rechts) geneigt$/);
      assert.equal(await statusText(boardPage), turned.name);

      // Back to X, and left until the next step would take it wholly out of the window.
      await boardPage.keyboard.down('Shift');
      await tabTo(boardPage, 'Knoten X');
      await boardPage.keyboard.up('Shift');
      const width = await boardPage.evaluate(() => document.querySelector(
        '#board-pieces > [data-piece="Knotenx"]').getBoundingClientRect().width);
      const steps = Math.floor((280 + width - 1) / 10);
      for (let i = 0; i < steps - 1; ++i) await pressShifted(boardPage, 'ArrowLeft');
      const beforeLast = await boardPage.canvasFingerprint();
      await pressShifted(boardPage, 'ArrowLeft');
      const atTheEdge = await boardPage.canvasFingerprint();
      assert.notEqual(atTheEdge, beforeLast, 'the last step that keeps a sliver in view moves');
      assert.equal((await focusedPiece(boardPage)).at[1], 175);
      await pressShifted(boardPage, 'ArrowLeft');
      assert.equal((await focusedPiece(boardPage))?.name, 'Knoten X');
      assert.equal(await boardPage.canvasFingerprint(), atTheEdge,
                   'the refused move left the piece where it was');
      assert.equal(await statusText(boardPage), 'Nicht weiter: das Teil verließe das Fenster.');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'past the last piece Tab leaves the board, and the board lets go of the keys',
    run: async (boardPage) => {
      // Tab by Tab until the focus leaves the board's pieces again.
      const met = await tabTo(boardPage, (await pieceElements(boardPage))
        .find((piece) => piece.tabIndex === 0).name);
      assert.equal(met.length, 1, 'the first piece of the board is the first Tab stop in it');
      let left = false;
      for (let presses = 0; presses < 30 && !left; ++presses) {
        await press(boardPage, 'Tab');
        const piece = await focusedPiece(boardPage);
        if (piece) met.push(piece);
        left = piece === null;
      }
      assert.ok(left, 'past the last piece the browser moves the focus on');
      const ids = met.map((piece) => piece.id);
      assert.equal(new Set(ids).size, 26, `Tab visits every piece: ${ids}`);
      assert.equal(ids.length, 26, `and each once: ${ids}`);
      // The board no longer has the keyboard: the arrows move nothing on it.
      const before = await pieceElements(boardPage);
      await press(boardPage, 'ArrowRight', 'ArrowDown');
      assert.deepEqual(await pieceElements(boardPage), before);
      await expectCanvasToMatch(assert, boardPage, [], 'no focus mark once the board let go');
    },
  },
  {
    name: 'Shift+Tab before the first piece goes back to the toolbar, whose arrows are its own again',
    run: async (boardPage) => {
      const first = (await pieceElements(boardPage)).find((piece) => piece.tabIndex === 0);
      await tabTo(boardPage, first.name);
      const before = await pieceElements(boardPage);
      await boardPage.keyboard.down('Shift');
      await press(boardPage, 'Tab');
      await boardPage.keyboard.up('Shift');
      assert.equal(await boardPage.evaluate(() => document.activeElement.id), 'fit-switch',
                   'the toolbar\'s stop, the control before the board');
      await press(boardPage, 'ArrowRight');
      assert.equal(await boardPage.evaluate(() => document.activeElement.id), 'click-switch',
                   'the toolbar took the arrow');
      assert.deepEqual((await pieceElements(boardPage)).map(({ at, place }) => [at, place]),
                       before.map(({ at, place }) => [at, place]), 'the board did not');
      await expectCanvasToMatch(assert, boardPage, [], 'no piece moved, no focus ring shows');
      // The board's own keys are not the toolbar's: M switches nothing there, and Tab is the
      // browser's, into the board again.
      await press(boardPage, 'm');
      assert.equal(await boardPage.evaluate(() => document.getElementById('click-switch')
        .getAttribute('aria-pressed')), 'false');
      await press(boardPage, 'Tab');
      assert.equal((await focusedPiece(boardPage))?.name, first.name);
    },
  },
  {
    name: 'the pieces\' elements follow the pointer\'s hovering, a mouse drag step by step, a ' +
          'turn and a new window size',
    run: async (boardPage) => {
      const { x, y } = boardPage.board;
      const before = await pieceElements(boardPage);
      for (const [toX, toY] of [[400, 300], [30, 35]]) await boardPage.mouse.move(x + toX, y + toY);
      assert.deepEqual(await pieceElements(boardPage), before, 'hovering moves nothing');
      // X is held 20 and 25 pixels from its corner, which lies at (10, 10) on the palette.
      await boardPage.mouse.down();
      await boardPage.mouse.move(x + 120, y + 90);
      await boardPage.mouse.move(x + 200, y + 150);
      const during = await pieceElements(boardPage);
      assert.deepEqual(during.find((piece) => piece.name === 'Knoten X').at, [180, 125],
                       'X\'s element goes with X while the drag runs');
      // (Tab's stop goes with the order, which X left: it is no piece's place.)
      const others = (pieces) => pieces.filter((piece) => piece.name !== 'Knoten X')
        .map(({ id, name, place, at }) => ({ id, name, place, at }));
      assert.deepEqual(others(during), others(before), 'and no other');
      await boardPage.mouse.move(x + 300, y + 200);
      await boardPage.mouse.up();
      const dropped = await pieceNamed(boardPage, 'Knoten X');
      assert.deepEqual(dropped.at, [280, 175], 'X\'s element where the drop put X');
      assert.match(dropped.place, /^im Arbeitsbereich bei 280, 175/);
      // A right press on the topmost edge at (60, 150) turns it over: its element alone is
      // named anew.
      const names = async () => new Map((await pieceElements(boardPage))
        .map(({ id, name }) => [id, name]));
      const unturned = await names();
      await boardPage.mouse.move(x + 60, y + 150);
      await boardPage.mouse.down('right');
      await boardPage.mouse.up('right');
      const renamed = [...await names()].filter(([id, name]) => unturned.get(id) !== name);
      assert.equal(renamed.length, 1, `one element named anew: ${renamed}`);
      assert.match(renamed[0][1], /^Kante, nach (links|rechts) geneigt$/);
      // A larger window gives the board a larger client area: every element keeps its piece's
      // place in board pixels.
      const placed = (await pieceElements(boardPage)).map(({ id, at }) => [id, at]);
      await boardPage.session.setViewport({ width: 1100, height: 800 });
      await boardPage.waitFor(() => document.getElementById('board').width === 1100);
      assert.deepEqual((await pieceElements(boardPage)).map(({ id, at }) => [id, at]), placed);
    },
  },
  {
    name: 'the accessibility tree lists the 26 pieces by name; a keyboard move changes the ' +
          'focused piece\'s place and the status area says it',
    needs: ['accessibilityTree'],
    run: async (boardPage) => {
      // The pieces: what the tree holds under the board's application, with a role of their own.
      const snapshot = async () => {
        const found = [];
        const walk = (node, inBoard) => {
          if (node.role === 'application') found.application = node;
          else if (inBoard && ['image', 'button'].includes(node.role)) found.push(node);
          for (const child of node.children ?? []) walk(child, inBoard || node.role === 'application');
        };
        walk(await boardPage.session.accessibilityTree(), false);
        return found;
      };
      const tree = await snapshot();
      assert.equal(tree.application?.name, 'AVL-Bäume - lokale Betrachtung bei Korrekturoperationen');
      const pieces = tree.map((node) => node.name);
      assert.equal(pieces.length, 26, `the pieces in the tree: ${pieces}`);
      for (const name of ['Knoten X', 'Knoten Y', 'Knoten Z', 'Höhe h-1']) {
        assert.ok(pieces.includes(name), `${name} is in the tree`);
      }
      const count = (pattern) => pieces.filter((name) => pattern.test(name)).length;
      assert.equal(count(/^Kante, nach (links|rechts) geneigt$/), 6, 'the six edges');
      assert.equal(count(/^Teilbaum h-\d, [^,]+$/), 10, 'the ten subtrees');
      assert.equal(count(/^Höhe /), 7, 'the seven height labels');
      assert.ok(tree.filter((node) => node.role === 'button').every((node) =>
        node.name.startsWith('Kante')), 'the edges, and only they, are buttons');
      const x = tree.find((node) => node.name === 'Knoten X');
      assert.equal(x.role, 'image');
      assert.equal(x.roledescription, 'verschiebbares Teil');
      assert.equal(x.description, 'in der Ablage');

      // Out of the palette into the work area: X lies at (10, 10) at home.
      await tabTo(boardPage, 'Knoten X');
      for (let i = 0; i < 20; ++i) await pressShifted(boardPage, 'ArrowRight');
      const moved = (await snapshot()).find((node) => node.name === 'Knoten X');
      assert.equal(moved.focused, true);
      assert.equal(placePart(moved.description), 'im Arbeitsbereich bei 210, 10');
      assert.equal(await statusText(boardPage), 'im Arbeitsbereich bei 210, 10');
    },
  },
  {
    name: 'the items that open a submenu are named by their captions alone, the arrow beside ' +
          'them drawn and not read',
    needs: ['accessibilityTree'],
    run: async (boardPage) => {
      const openers = async () => {
        const found = [];
        const walk = (node) => {
          if (node.role === 'menuitem' && node.haspopup) found.push(node.name);
          for (const child of node.children ?? []) walk(child);
        };
        walk(await boardPage.session.accessibilityTree());
        return found;
      };
      await press(boardPage, 'F10', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight',
                  'ArrowDown');
      assert.deepEqual(await openers(), ['Fall 4', 'Fall 4.3', 'Fall 5']);
      await press(boardPage, 'ArrowRight', 'ArrowDown');
      assert.deepEqual(await openers(), ['Fall 4', 'Fall 5', 'Fall 5.3']);
      const arrow = await boardPage.evaluate(() => {
        const opener = document.querySelector('[role="menu"]:not([hidden]) [aria-haspopup]');
        return getComputedStyle(opener.querySelector('.submenu-arrow'), '::after').content;
      });
      assert.equal(arrow, '"\u25B8"', 'the arrow is still drawn');
    },
  },
];
