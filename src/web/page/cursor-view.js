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
    this.shape = null;
    this.dragging = null;
  }

  // Only a change touches the page's style: a drag's moves mostly keep the shape, and each
  // change of the shape over the whole page restyles all of it.
  show(cursor, dragging) {
    const shape = shapes.get(cursor) ?? 'default';
    if (shape === this.shape && dragging === this.dragging) return;
    this.shape = shape;
    this.dragging = dragging;
    if (dragging) {
      this.root.style.setProperty('--board-drag-cursor', shape);
      this.root.classList.add('board-dragging');
    } else {
      this.root.classList.remove('board-dragging');
    }
    if (this.canvas.style.cursor !== shape) this.canvas.style.cursor = shape;
  }
}
