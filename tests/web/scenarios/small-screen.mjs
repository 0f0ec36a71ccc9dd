// SPDX-License-Identifier: GPL-3.0-or-later

// Tablets and phones: where the primary pointer is a finger and the window is smaller than the
// board, the page fits the whole board into it, drawn by the core at the scale that fits, with
// the menu bar and the toolbar in reach above it; two fingers enlarge the board and move it.
// Real touch input throughout.

import assert from 'node:assert/strict';

import { expectCanvasToMatch, frameDifference, nativeFrame } from '../support/board-page.mjs';
import { menuItemBox, openMenus } from './menu.mjs';

const board = { width: 844, height: 633 };

const devices = [
  { name: 'a tablet in portrait', viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2 },
  { name: 'a phone in portrait', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
];

// What the page shows, read from it: the space below the bars and the canvas.
async function shownLayout(boardPage) {
  return boardPage.evaluate(() => {
    const root = document.documentElement;
    const canvas = document.getElementById('board');
    const box = canvas.getBoundingClientRect();
    const bars = document.getElementById('topbar').getBoundingClientRect();
    return {
      viewport: { width: window.innerWidth, height: window.innerHeight },
      barsBottom: bars.bottom,
      canvas: { left: box.left, top: box.top, width: canvas.width, height: canvas.height,
                cssWidth: box.width, cssHeight: box.height },
      scrolls: root.scrollWidth > window.innerWidth || root.scrollHeight > window.innerHeight,
      pixelRatio: window.devicePixelRatio,
      pageZoom: window.visualViewport.scale,
    };
  });
}

// The client area and device scale a board fitted into this space has: the largest zoom up to 1
// at which the whole board fits, the client area covering the space at that zoom, drawn at the
// zoom times the pixel ratio.
function fittedBoard(space, pixelRatio, zoom = Math.min(1, space.width / board.width,
                                                        space.height / board.height)) {
  const cover = (length, least) => Math.max(least, Math.ceil(length / zoom - 1e-6));
  return {
    zoom,
    client: { width: cover(space.width, board.width), height: cover(space.height, board.height) },
    scale: Math.min(zoom * pixelRatio, Math.max(pixelRatio, 3)),
  };
}

function spaceOf(layout) {
  return { width: layout.viewport.width, height: layout.viewport.height - layout.barsBottom };
}

async function expectFitted(boardPage, script, what, zoom) {
  const layout = await shownLayout(boardPage);
  const fitted = fittedBoard(spaceOf(layout), layout.pixelRatio, zoom);
  assert.deepEqual({ width: layout.canvas.width, height: layout.canvas.height }, {
    width: Math.ceil(fitted.client.width * fitted.scale),
    height: Math.ceil(fitted.client.height * fitted.scale),
  }, `${what}: the canvas holds the client area at the device scale`);
  await expectCanvasToMatch(assert, boardPage, script, what,
                            { ...fitted.client, scale: fitted.scale });
  return { layout, fitted };
}

// A whole CSS pixel (touch points are sent in whole CSS pixels) from the canvas's corner whose
// board pixel is the one asked for, not on the very edge of a board pixel; null if none is.
function cssFor(boardPixel, zoom) {
  for (let css = Math.floor(boardPixel * zoom); css <= Math.ceil((boardPixel + 1) * zoom); ++css) {
    const exact = css / zoom;
    if (Math.floor(exact) === boardPixel && exact - boardPixel > 1e-6 &&
        boardPixel + 1 - exact > 1e-6) {
      return css;
    }
  }
  return null;
}

// A whole CSS pixel from the canvas's corner near a board pixel, away from the edges of board
// pixels.
function cssNear(boardPixel, zoom) {
  for (let step = 0; step < 5; ++step) {
    for (const css of [Math.round(boardPixel * zoom) + step, Math.round(boardPixel * zoom) - step]) {
      const exact = css / zoom;
      if (exact - Math.floor(exact) > 0.05 && Math.ceil(exact) - exact > 0.05) return css;
    }
  }
  throw new Error(`no whole CSS pixel near board pixel ${boardPixel} at ${zoom}`);
}

// The board pixel a whole CSS pixel from the canvas's corner lands on.
const boardPixelOf = (css, zoom) => Math.floor(css / zoom + 1e-6);

// Presses and targets, in whole CSS pixels from the canvas's corner, for a drag that moves a
// piece lying at `from` (board pixels) to `to`, taken somewhere inside `size`.
function dragInCssPixels(from, to, size, zoom) {
  const axis = (start, end, length) => {
    for (let inside = 2; inside < length - 2; ++inside) {
      const press = cssFor(start + inside, zoom);
      const target = cssFor(end + inside, zoom);
      if (press !== null && target !== null) return { press, target, inside };
    }
    throw new Error(`no whole CSS pixels for a drag from ${start} to ${end} at ${zoom}`);
  };
  const x = axis(from.x, to.x, size.width);
  const y = axis(from.y, to.y, size.height);
  return { press: { x: x.press, y: y.press }, target: { x: x.target, y: y.target },
           grab: { x: x.inside, y: y.inside } };
}

const onDevice = (device, scenario) => ({
  ...scenario,
  name: `${device.name} (${device.viewport.width} x ${device.viewport.height}, ` +
        `${device.deviceScaleFactor} device pixels per CSS pixel): ${scenario.name}`,
  options: { mobile: true, viewport: device.viewport, deviceScaleFactor: device.deviceScaleFactor,
             ...scenario.options },
  needs: ['touch', ...(scenario.needs ?? [])],
});

export const smallScreenScenarios = devices.flatMap((device) => [
  onDevice(device, {
    name: 'the whole board shows fitted with no scrolling, the bars within reach, drawn by the ' +
          'core at that scale',
    run: async (boardPage) => {
      const { layout, fitted } = await expectFitted(boardPage, [], 'the home layout');
      assert.equal(layout.scrolls, false, 'nothing to scroll');
      assert.equal(layout.pageZoom, 1);
      assert.ok(fitted.zoom < 1, `smaller than its own size: ${fitted.zoom}`);
      assert.equal(layout.canvas.left, 0);
      assert.equal(layout.canvas.top, layout.barsBottom, 'the board right below the bars');
      assert.ok(board.width * fitted.zoom <= layout.viewport.width + 0.01 &&
                layout.canvas.top + board.height * fitted.zoom <= layout.viewport.height + 0.01,
                'the whole board within the window');
      const outOfReach = await boardPage.evaluate(() => [
        ...document.querySelectorAll('#menubar > .menu-entry > [role="menuitem"], #page-tools button'),
      ].filter((element) => {
        const r = element.getBoundingClientRect();
        return r.left < 0 || r.right > window.innerWidth + 0.5 || r.top < 0 || r.height === 0;
      }).map((element) => element.textContent));
      assert.deepEqual(outOfReach, [], 'every item of the bars within the window');
      assert.equal(await boardPage.evaluate(
        () => document.getElementById('fit-switch').getAttribute('aria-pressed')), 'true');
      assert.deepEqual(await boardPage.problems(), []);
    },
  }),
  onDevice(device, {
    name: 'the menus open within the window by touch, and a tapped case is laid out',
    run: async (boardPage) => {
      const tap = async (path) => {
        const box = await menuItemBox(boardPage, path);
        assert.ok(box, `${path.join(' > ')} shows`);
        assert.ok(box.left >= 0 && box.right <= device.viewport.width + 0.5,
                  `${path.join(' > ')} lies within the window: ${box.left} to ${box.right}`);
        const x = Math.round(box.x);
        const y = Math.round(box.y);
        await boardPage.touch.down(0, x, y);
        await boardPage.touch.up(0);
      };
      await tap(['Fall 5']);
      await tap(['Fall 5', 'Fall 5.3']);
      assert.deepEqual(await openMenus(boardPage), ['Fall 5', 'Fall 5.3']);
      await tap(['Fall 5', 'Fall 5.3', 'Fall 5.3.3']);
      assert.deepEqual(await openMenus(boardPage), []);
      await expectFitted(boardPage, ['choose Fall5331'], 'Fall 5.3.3 tapped');
    },
  }),
  onDevice(device, {
    name: 'a finger drags X to where "Fall 4.1" puts it',
    run: async (boardPage) => {
      const { fitted } = await expectFitted(boardPage, [], 'before');
      // X lies at (10, 10) at home and at (500, 10) in "Fall 4.1".
      const drag = dragInCssPixels({ x: 10, y: 10 }, { x: 500, y: 10 },
                                   { width: 50, height: 51 }, fitted.zoom);
      const { x, y } = boardPage.board;
      await boardPage.touch.down(0, x + drag.press.x, y + drag.press.y);
      const steps = 6;
      for (let step = 1; step <= steps; ++step) {
        await boardPage.touch.move(0, x + drag.press.x + ((drag.target.x - drag.press.x) * step) / steps,
                                   y + drag.press.y + ((drag.target.y - drag.press.y) * step) / steps);
      }
      await boardPage.touch.up(0);
      // The same pixels as "Fall 4.1" shows where X lies there.
      const at = (css) => ({ x: boardPixelOf(css.x, fitted.zoom), y: boardPixelOf(css.y, fitted.zoom) });
      const pressed = at(drag.press);
      const dropped = at(drag.target);
      assert.deepEqual({ x: dropped.x - (pressed.x - 10), y: dropped.y - (pressed.y - 10) },
                       { x: 500, y: 10 }, 'the drag is planned to end at X\'s place in Fall 4.1');
      const script = [`move ${pressed.x} ${pressed.y}`, `press left ${pressed.x} ${pressed.y}`,
                      `move ${dropped.x} ${dropped.y}`, `release left ${dropped.x} ${dropped.y}`];
      await expectFitted(boardPage, script, 'X dragged by a finger');
      const sizes = { ...fitted.client, scale: fitted.scale };
      const dragged = nativeFrame(script, sizes);
      const inFall41 = nativeFrame(['choose Fall411'], sizes);
      const width = Math.ceil(fitted.client.width * fitted.scale);
      const boxOfX = (frame) => {
        const rows = [];
        const left = Math.round(500 * fitted.scale);
        const top = Math.round(10 * fitted.scale);
        const right = left + Math.ceil(50 * fitted.scale);
        for (let row = top; row < top + Math.ceil(51 * fitted.scale); ++row) {
          rows.push(frame.subarray(4 * (row * width + left), 4 * (row * width + right)));
        }
        return Buffer.concat(rows);
      };
      assert.equal(frameDifference(boxOfX(dragged), boxOfX(inFall41), 1), null,
                   'X shows where "Fall 4.1" puts it');
    },
  }),
  onDevice(device, {
    name: 'a long press turns an edge over',
    options: { clock: true },
    run: async (boardPage) => {
      const { fitted } = await expectFitted(boardPage, [], 'before');
      // On the topmost edge of the palette, which covers (60, 150) and what lies round it.
      const css = { x: cssNear(60, fitted.zoom), y: cssNear(150, fitted.zoom) };
      await boardPage.touch.down(0, boardPage.board.x + css.x, boardPage.board.y + css.y);
      await boardPage.clock.runFor(500);
      await boardPage.touch.up(0);
      const at = { x: boardPixelOf(css.x, fitted.zoom), y: boardPixelOf(css.y, fitted.zoom) };
      const script = [`move ${at.x} ${at.y}`, `press right ${at.x} ${at.y}`];
      await expectFitted(boardPage, script, 'the topmost edge turned');
      const sizes = { ...fitted.client, scale: fitted.scale };
      assert.notEqual(frameDifference(nativeFrame(script, sizes), nativeFrame([], sizes), 1), null,
                      'the turned edge shows');
    },
  }),
  onDevice(device, {
    name: 'two fingers enlarge the board, drawn afresh at the new scale, and a drag there lands ' +
          'under the finger',
    run: async (boardPage) => {
      const before = await shownLayout(boardPage);
      const zoom = fittedBoard(spaceOf(before), before.pixelRatio).zoom;
      // Two fingers round board point (60, 80) spread apart, far enough to reach the largest
      // size, and move right and down: the palette's top stays in view.
      const start = { x: Math.round(60 * zoom), y: Math.round(before.barsBottom + 80 * zoom) };
      const end = { x: 150, y: before.barsBottom + 150 };
      const steps = 5;
      const along = (step, side, spread) => ({
        x: start.x + ((end.x - start.x) * step) / steps + side * spread,
        y: start.y + ((end.y - start.y) * step) / steps,
      });
      const fingerAt = (step, side) => along(step, side, 20 + (75 * step) / steps);
      await boardPage.touch.down(0, fingerAt(0, -1).x, fingerAt(0, -1).y);
      await boardPage.touch.down(1, fingerAt(0, 1).x, fingerAt(0, 1).y);
      for (let step = 1; step <= steps; ++step) {
        await boardPage.touch.move(0, fingerAt(step, -1).x, fingerAt(step, -1).y);
        await boardPage.touch.move(1, fingerAt(step, 1).x, fingerAt(step, 1).y);
      }
      await boardPage.touch.up(0);
      await boardPage.touch.up(1);
      const { layout } = await expectFitted(boardPage, [], 'enlarged twice over', 2);
      assert.equal(layout.canvas.cssWidth, board.width * 2, 'twice its own size on the page');
      assert.equal(layout.scrolls, false, 'the page itself does not scroll');
      assert.equal(layout.pageZoom, 1, 'nor does the browser zoom it');
      assert.ok(layout.canvas.left <= 0 && layout.canvas.left + layout.canvas.cssWidth >=
                layout.viewport.width, 'the board still covers the window');

      // A finger drags node X, wherever the board now lies: X from home to (140, 205), in view
      // on the narrowest screen.
      await boardPage.measureBoard();
      const corner = boardPage.board;
      const to = { x: Math.round(corner.x + 2 * 160), y: Math.round(corner.y + 2 * 230) };
      const from = { x: Math.round(corner.x + 2 * 30), y: Math.round(corner.y + 2 * 35) };
      assert.ok(from.x >= 0 && from.y >= layout.barsBottom && to.x < layout.viewport.width,
                `X and its target are in view: the board's corner is at ${JSON.stringify(corner)}`);
      const boardPoint = (p) => ({ x: Math.floor((p.x - corner.x) / 2 + 1e-6),
                                   y: Math.floor((p.y - corner.y) / 2 + 1e-6) });
      await boardPage.touch.down(0, from.x, from.y);
      await boardPage.touch.move(0, (from.x + to.x) / 2, (from.y + to.y) / 2);
      await boardPage.touch.move(0, to.x, to.y);
      await boardPage.touch.up(0);
      const a = boardPoint(from);
      const b = boardPoint(to);
      await expectFitted(boardPage, [`move ${a.x} ${a.y}`, `press left ${a.x} ${a.y}`,
                                     `move ${b.x} ${b.y}`, `release left ${b.x} ${b.y}`],
                         'X dragged on the enlarged board', 2);
    },
  }),
]);
