// SPDX-License-Identifier: GPL-3.0-or-later

// Keys for the board, whatever has the focus: every key closes a hint, and a key that the board
// takes (Esc and Ctrl during a drag) reaches nobody else.

import { CoreKey, Shift } from './abi-codes.js';

const namedKeys = new Map([
  ['Escape', CoreKey.escape],
  ['Control', CoreKey.control],
  ['Tab', CoreKey.tab],
  ['ArrowLeft', CoreKey.left],
  ['ArrowRight', CoreKey.right],
  ['ArrowUp', CoreKey.up],
  ['ArrowDown', CoreKey.down],
  [' ', CoreKey.space],
  ['Enter', CoreKey.enter],
  ['z', CoreKey.z],
  ['y', CoreKey.y],
  ['c', CoreKey.c],
  ['v', CoreKey.v],
  ['m', CoreKey.m],
  ['Shift', CoreKey.shift],
]);

// Named keys that an engine may leave unnamed, by their place on the keyboard: WebKitGTK names
// Shift+Tab (GTK's ISO_Left_Tab) "Unidentified".
const keysByCode = new Map([['Tab', 'Tab']]);

// Letters by what they carry on the user's keyboard, in either case.
function coreKey(event) {
  const named = event.key === 'Unidentified' ? keysByCode.get(event.code) ?? event.key : event.key;
  const key = named.length === 1 ? named.toLowerCase() : named;
  return namedKeys.get(key) ?? CoreKey.other;
}

function modifiersOf(event) {
  let shift = 0;
  if (event.shiftKey) shift |= Shift.shift;
  if (event.altKey) shift |= Shift.alt;
  if (event.ctrlKey) shift |= Shift.ctrl;
  return shift;
}

// serveClipboard(): does what a key asked of the clipboard; true where the key must keep the
// browser's own action (pasting comes as the browser's paste event).
export function attachKeyboard(board, showChanges, serveClipboard = () => false) {
  const handle = (event, pressed) => {
    const key = coreKey(event);
    const shift = modifiersOf(event);
    const taken = pressed ? board.keyPressed(key, shift) : board.keyReleased(key, shift);
    const browserActs = serveClipboard();
    showChanges();
    if (taken) {
      if (!browserActs) event.preventDefault();
      event.stopImmediatePropagation();
    }
  };
  window.addEventListener('keydown', (event) => handle(event, true), { capture: true });
  window.addEventListener('keyup', (event) => handle(event, false), { capture: true });
}
