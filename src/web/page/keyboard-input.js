// SPDX-License-Identifier: GPL-3.0-or-later

// Keys for the board, whatever has the focus: every key closes a hint, and a key that the board
// takes (Esc and Ctrl during a drag, the board's commands) reaches nobody else. A key goes to the
// board by its name, or by the character it carries: the board's command rows decide what it
// does, so a command on a new letter needs nothing here.

import { NamedKey, Shift } from './abi-codes.js';

// The browser's names of the keys that the board knows by name.
const namedKeys = new Map([
  ['Escape', NamedKey.escape],
  ['Control', NamedKey.control],
  ['Shift', NamedKey.shift],
  ['Alt', NamedKey.alt],
  ['Tab', NamedKey.tab],
  ['ArrowLeft', NamedKey.left],
  ['ArrowRight', NamedKey.right],
  ['ArrowUp', NamedKey.up],
  ['ArrowDown', NamedKey.down],
  [' ', NamedKey.space],
  ['Enter', NamedKey.enter],
  ['F10', NamedKey.f10],
]);

// Named keys that an engine may leave unnamed, by their place on the keyboard: WebKitGTK names
// Shift+Tab (GTK's ISO_Left_Tab) "Unidentified".
const keysByCode = new Map([['Tab', 'Tab']]);

// The key as the board takes it: [name, character]. A key with one character is that character in
// lower case; any other key the board knows by name, or not at all.
function boardKey(event) {
  const key = event.key === 'Unidentified' ? keysByCode.get(event.code) ?? event.key : event.key;
  const named = namedKeys.get(key);
  if (named !== undefined) return [named, 0];
  const characters = [...key];
  if (characters.length === 1) return [NamedKey.none, characters[0].toLowerCase().codePointAt(0)];
  return [NamedKey.other, 0];
}

function modifiersOf(event) {
  let shift = 0;
  if (event.shiftKey) shift |= Shift.shift;
  if (event.altKey) shift |= Shift.alt;
  if (event.ctrlKey) shift |= Shift.ctrl;
  return shift;
}

// serveRequest(): does what a key asked of the page; true where the key must keep the browser's
// own action (pasting comes as the browser's paste event).
export function attachKeyboard(board, showChanges, serveRequest = () => false) {
  const handle = (event, pressed) => {
    // A key typed into one of the page's dialogs is the dialog's: the board is behind it.
    if (event.target instanceof Element && event.target.closest('dialog')) return;
    const [named, character] = boardKey(event);
    const shift = modifiersOf(event);
    const taken = pressed ? board.keyPressed(named, character, shift)
                          : board.keyReleased(named, character, shift);
    const browserActs = serveRequest();
    showChanges();
    if (taken) {
      if (!browserActs) event.preventDefault();
      event.stopImmediatePropagation();
    }
  };
  window.addEventListener('keydown', (event) => handle(event, true), { capture: true });
  window.addEventListener('keyup', (event) => handle(event, false), { capture: true });
}
