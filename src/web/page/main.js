// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the board: the menu bar and the page's toolbar above, the board's canvas
// filling the rest of the window, and the glue that does what a desktop window does for the
// board: hand it the input, show what it repaints, its pointer shape and its hint, and wake it
// when its hint falls due.

import { HostRequest } from './abi-codes.js';
import { BoardAddress } from './board-address.js';
import { BoardClipboard } from './board-clipboard.js';
import { loadBoard } from './board-module.js';
import { clampedPan, fittedZoom, layoutBoard, maxZoom } from './board-layout.js';
import { BoardZoom } from './board-zoom.js';
import { CanvasView } from './canvas-view.js';
import { ClickSwitch } from './click-switch.js';
import { attachCourse } from './course-start.js';
import { CursorView } from './cursor-view.js';
import { HintView } from './hint-view.js';
import { attachKeyboard } from './keyboard-input.js';
import { LessonPage } from './lesson-page.js';
import { MenuBar } from './menu-bar.js';
import { PageTools } from './page-tools.js';
import { PieceElements } from './piece-elements.js';
import { attachPointer } from './pointer-input.js';
import { BoardPlace } from './pointer-position.js';
import { attachTouch } from './touch-input.js';
import { attachTravelTools } from './travel-tools.js';
import { VerdictView } from './verdict-view.js';

// The board's language: the browser's preferred ones decide, as a locale does on the desktop,
// and ?lang=de or ?lang=en in the address above them.
const board = await loadBoard({
  preferred: navigator.languages ?? [],
  chosen: new URLSearchParams(window.location.search).get('lang') ?? '',
});
document.documentElement.lang = board.language();
const canvas = document.getElementById('board');
const clientArea = document.getElementById('board-area');
const topBar = document.getElementById('topbar');
const menubarElement = document.getElementById('menubar');
const place = new BoardPlace(clientArea, canvas);
const canvasView = new CanvasView(canvas);
const cursorView = new CursorView(canvas, document.documentElement);
// How the board is shown: fitted into the window (where the primary pointer is a finger) or at
// its own size; enlarged by the user (fitted only), and the canvas's offset in the space.
const view = { fitted: matchMedia('(pointer: coarse)').matches, zoom: 0, pan: { x: 0, y: 0 } };
const hintView = new HintView(document.getElementById('hint'), canvas, () => view.zoom);
const verdictView = new VerdictView(document.getElementById('verdict'), canvas, () => view.zoom);
let tickTimer = 0;
// The status area, a live region: what the board announced last, said once per announcement.
const statusElement = document.getElementById('status');
let statusShown = board.status().count;
// What else follows the board after every call into it: the pieces' elements, the switches, a
// lesson's panel. A follower whose show() gives true changed the bars' size: the board is
// fitted into the space left.
const followers = [];

// The board's code in the address, and the clipboard for its keys.
const address = new BoardAddress(board, () => showChanges());
const clipboard = new BoardClipboard(board, () => showChanges());

function showStatus() {
  const status = board.status();
  if (status.count === statusShown) return;
  statusShown = status.count;
  statusElement.textContent = status.text;
}

// What the board asked of the page after an input: the clipboard, the menu bar (F10), the
// keyboard back to the board (after a menu command). Whether a key must keep the browser's own
// action (a paste comes as the browser's paste event).
function serveRequest() {
  const request = board.hostRequest();
  switch (request) {
    case HostRequest.menuBar:
      menuBar.focusFirst();
      return false;
    case HostRequest.focusBoard:
      pieceElements.takeKeyboard();
      return false;
    default:
      return clipboard.serve(request);
  }
}

// After every call into the board: show what it repainted, its pointer shape and its hint, and
// set the timer for when it next has something to do.
function showChanges() {
  canvasView.show(board);
  cursorView.show(board.cursor(), board.dragging());
  hintView.show(board.hint());
  address.update();
  verdictView.show(board.verdict());
  showStatus();
  let barsChanged = false;
  for (const follower of followers) barsChanged = follower.show() === true || barsChanged;
  if (barsChanged) {
    fitBoard();
    return;
  }
  clearTimeout(tickTimer);
  const wait = board.tickWaitMs();
  if (wait >= 0) {
    tickTimer = setTimeout(() => {
      board.tick();
      showChanges();
    }, wait);
  }
}

// The space below the bars, in CSS pixels.
function space() {
  const root = document.documentElement;
  return { width: root.clientWidth, height: root.clientHeight - topBar.offsetHeight };
}

// The board at its own size fills the window below the bars, and never shows less than the
// whole board: in a smaller window the page scrolls. Fitted, it shows the whole board in that
// space, or the part the user enlarged. It draws at the screen's resolution: device pixels per
// CSS pixel (which the browser's zoom changes too) times its zoom.
let shown = { width: 0, height: 0, scale: 0 };
function fitBoard() {
  // The canvas of the size before can bring scroll bars that take room from the space, and a
  // canvas of the new size take them away again: the board is fitted again until the space
  // stays as it was measured.
  for (let pass = 0; pass < 3; ++pass) {
    const before = space();
    fitOnce();
    const after = space();
    if (after.width === before.width && after.height === before.height) break;
  }
  showChanges();
}

function fitOnce() {
  document.documentElement.classList.toggle('board-fitted', view.fitted);
  const room = space();
  const layout = layoutBoard({ space: room, minimum: board.minimumClientSize(),
                               pixelRatio: window.devicePixelRatio, fitted: view.fitted,
                               zoom: view.zoom });
  view.zoom = layout.zoom;
  const { width, height } = layout.client;
  clientArea.style.width = `${view.fitted ? room.width : width}px`;
  clientArea.style.height = `${view.fitted ? room.height : height}px`;
  if (width !== shown.width || height !== shown.height || layout.scale !== shown.scale) {
    shown = { width, height, scale: layout.scale };
    board.setScale(layout.scale);
    board.resize(width, height);
    const frame = board.canvasSize();
    canvasView.resize(frame.width, frame.height, layout.canvasPerCss);
  }
  place.scale = layout.canvasPerCss;
  view.pan = view.fitted ? clampedPan(view.pan, room, { width: width * view.zoom,
                                                         height: height * view.zoom })
                         : { x: 0, y: 0 };
  canvas.style.transform = view.fitted ? `translate(${view.pan.x}px, ${view.pan.y}px)` : '';
  pieceElements.fit(layout.client, canvas.style);
}

const zoom = new BoardZoom({
  view: () => {
    const origin = clientArea.getBoundingClientRect();
    return { zoom: view.zoom, pan: view.pan, least: fittedZoom(space(), board.minimumClientSize()),
             most: maxZoom, origin: { x: origin.left, y: origin.top } };
  },
  preview: (pan, stretch) => {
    canvas.style.transform = `translate(${pan.x}px, ${pan.y}px) scale(${stretch})`;
  },
  done: (newZoom, pan) => {
    view.zoom = newZoom;
    view.pan = pan;
    fitBoard();
  },
});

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
    serveRequest();
    showChanges();
  },
  // An open menu has the pointer: the board sees it leave.
  onOpen: () => {
    board.pointerLeft();
    showChanges();
  },
});
const pageTexts = board.pageTexts();
const pageTools = new PageTools(document.getElementById('page-tools'), pageTexts, {
  fitted: view.fitted,
  onFitChange: (fitted) => {
    view.fitted = fitted;
    view.zoom = 0;
    view.pan = { x: 0, y: 0 };
    fitBoard();
  },
});
const pieceElements = new PieceElements(clientArea, board,
                                        { caption: board.caption(), showChanges });
followers.push(new ClickSwitch(pageTools, pageTexts, board, showChanges));
const travelTools = attachTravelTools({ board, pageTools, texts: pageTexts, address, clipboard,
                                        showChanges });
followers.push(travelTools);
pageTools.addBoardCommand('check', pageTexts.commands.check, () => {
  board.check();
  showChanges();
});
const lessonPage = new LessonPage({ board, texts: pageTexts, pageTools, clipboard, showChanges });
followers.push(lessonPage);
attachPointer({ board, canvas, place, showChanges, popupOpen: () => menuBar.isOpen() });
attachTouch({ board, canvas, place, showChanges, zoom, zoomAllowed: () => view.fitted });
attachKeyboard(board, showChanges, serveRequest);
window.addEventListener('resize', fitBoard);
// A lesson in the address comes first; the board's code in the address is laid out over it
// where it is the student's own (see LessonPage.openFromAddress).
if (lessonPage.openFromAddress()) address.open();
fitBoard();
followPixelRatio();
// A course around the page starts its lesson and follows it; alone, the page offers the
// lecturer's "Lektion vorbereiten". The page's lessons come with the lesson page (null: none).
attachCourse(window, { board, pageTools, lessons: lessonPage, followers, fitBoard });
performance.mark('avl-board-painted');
// The pieces' elements, there for the keyboard and for assistive technology, follow in the task
// after the first painted board, so the board shows sooner; until they are there, a screen
// reader hears the board as busy.
setTimeout(() => {
  followers.push(pieceElements);
  pieceElements.show();
  canvas.removeAttribute('aria-busy');
});
