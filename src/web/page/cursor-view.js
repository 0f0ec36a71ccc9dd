// SPDX-License-Identifier: GPL-3.0-or-later

// The pointer shape the board asks for, in the browser's standard shapes. While a drag runs the
// drag's shape shows over the whole page, as a desktop program's shape does over its window.

import { CoreCursor } from './abi-codes.js';

const shapes = new Map([
  [CoreCursor.standard, 'default'],
  [CoreCursor.drag, 'move'],
  [CoreCursor.noDrop, 'no-drop'],
]);

export class CursorView {
  constructor(canvas, root) {
    this.canvas = canvas;
    this.root = root;
  }

  show(cursor, dragging) {
    const shape = shapes.get(cursor) ?? 'default';
    if (dragging) {
      this.root.style.setProperty('--board-drag-cursor', shape);
      this.root.classList.add('board-dragging');
    } else {
      this.root.classList.remove('board-dragging');
    }
    if (this.canvas.style.cursor !== shape) this.canvas.style.cursor = shape;
  }
}
