// SPDX-License-Identifier: GPL-3.0-or-later

// Keys for the board, whatever has the focus: every key closes a hint, and Esc and Ctrl belong to
// a running drag and to nobody else.

import { CoreKey } from './abi-codes.js';

function coreKey(event) {
  switch (event.key) {
    case 'Escape':
      return CoreKey.escape;
    case 'Control':
      return CoreKey.control;
    default:
      return CoreKey.other;
  }
}

export function attachKeyboard(board, showChanges) {
  const handle = (event, pressed) => {
    const dragging = board.dragging();
    const key = coreKey(event);
    if (pressed) {
      board.keyPressed(key);
    } else {
      board.keyReleased(key);
    }
    showChanges();
    if (dragging && key !== CoreKey.other) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  };
  window.addEventListener('keydown', (event) => handle(event, true), { capture: true });
  window.addEventListener('keyup', (event) => handle(event, false), { capture: true });
}
