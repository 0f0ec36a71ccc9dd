// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the board: the menu bar above, the board's canvas filling the rest of the
// window, and the glue that does what a desktop window does for the board: hand it the input,
// show what it repaints, its pointer shape and its hint, and wake it when its hint falls due.

import { loadBoard } from './board-module.js';
import { CanvasView } from './canvas-view.js';
import { CursorView } from './cursor-view.js';
import { HintView } from './hint-view.js';
import { attachKeyboard } from './keyboard-input.js';
import { MenuBar } from './menu-bar.js';
import { attachPointer } from './pointer-input.js';
import { BoardPlace } from './pointer-position.js';
import { attachTouch } from './touch-input.js';

// The board's language: the browser's preferred ones decide, as a locale does on the desktop,
// and ?lang=de or ?lang=en in the address above them.
const board = await loadBoard({
  preferred: navigator.languages ?? [],
  chosen: new URLSearchParams(window.location.search).get('lang') ?? '',
});
document.documentElement.lang = board.language();
const canvas = document.getElementById('board');
const clientArea = document.getElementById('board-area');
const menubarElement = document.getElementById('menubar');
const place = new BoardPlace(clientArea);
const canvasView = new CanvasView(canvas);
const cursorView = new CursorView(canvas, document.documentElement);
const hintView = new HintView(document.getElementById('hint'), canvas);
let tickTimer = 0;

// After every call into the board: show what it repainted, its pointer shape and its hint, and
// set the timer for when it next has something to do.
function showChanges() {
  canvasView.show(board);
  cursorView.show(board.cursor(), board.dragging());
  hintView.show(board.hint());
  clearTimeout(tickTimer);
  const wait = board.tickWaitMs();
  if (wait >= 0) {
    tickTimer = setTimeout(() => {
      board.tick();
      showChanges();
    }, wait);
  }
}

// The board fills the window below the menu bar, and never shows less than the whole board: in
// a smaller window the page scrolls. It draws at the screen's resolution: device pixels per CSS
// pixel, which the browser's zoom changes too.
let client = { width: 0, height: 0, scale: 0 };
function fitBoard() {
  const minimum = board.minimumClientSize();
  const width = Math.max(document.documentElement.clientWidth, minimum.width);
  const height = Math.max(document.documentElement.clientHeight - menubarElement.offsetHeight,
                          minimum.height);
  const scale = window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
  if (width === client.width && height === client.height && scale === client.scale) return;
  client = { width, height, scale };
  board.setScale(scale);
  board.resize(width, height);
  place.scale = scale;
  clientArea.style.width = `${width}px`;
  clientArea.style.height = `${height}px`;
  const frame = board.canvasPixels();
  canvasView.resize(frame.width, frame.height, scale);
  showChanges();
}

// A new pixel ratio (the browser zoomed, the window moved to another screen) draws the board
// afresh at it.
function followPixelRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    fitBoard();
    followPixelRatio();
  }, { once: true });
}

document.title = board.caption();
menubarElement.setAttribute('aria-label', board.caption());
canvas.setAttribute('aria-label', board.caption());
const menuBar = new MenuBar(menubarElement, board.menu(), {
  onCommand: (name) => {
    board.choose(name);
    showChanges();
  },
  // An open menu has the pointer: the board sees it leave.
  onOpen: () => {
    board.pointerLeft();
    showChanges();
  },
});
attachPointer({ board, canvas, place, showChanges, popupOpen: () => menuBar.isOpen() });
attachTouch({ board, canvas, place, showChanges });
attachKeyboard(board, showChanges);
window.addEventListener('resize', fitBoard);
fitBoard();
followPixelRatio();
canvas.removeAttribute('aria-busy');
performance.mark('avl-board-painted');
