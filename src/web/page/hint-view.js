// SPDX-License-Identifier: GPL-3.0-or-later

// The hint window: the board says when it is open, with which text and where the pointer was;
// the page shows it just below that point.

// How far below the pointer's hot spot the box starts: the pointer's picture reaches about this
// far down.
const belowPointer = 20;

export class HintView {
  // zoom(): CSS pixels per board pixel, as the board is shown.
  constructor(element, canvas, zoom) {
    this.element = element;
    this.canvas = canvas;
    this.zoom = zoom;
    this.shown = null;
  }

  show(hint) {
    if (!hint) {
      if (this.shown) {
        this.element.hidden = true;
        this.canvas.removeAttribute('aria-describedby');
        this.shown = null;
      }
      return;
    }
    if (this.shown && this.shown.text === hint.text && this.shown.x === hint.x &&
        this.shown.y === hint.y) {
      return;
    }
    const board = this.canvas.getBoundingClientRect();
    this.element.textContent = hint.text;
    this.element.style.left = `${board.left + hint.x * this.zoom()}px`;
    this.element.style.top = `${board.top + hint.y * this.zoom() + belowPointer}px`;
    this.element.hidden = false;
    this.canvas.setAttribute('aria-describedby', this.element.id);
    this.shown = hint;
  }
}
