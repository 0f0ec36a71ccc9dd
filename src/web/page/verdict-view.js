// SPDX-License-Identifier: GPL-3.0-or-later

// The check's verdict in a small panel over the board, below the piece it names: the board says
// while it shows, its text and the panel's corner; the page puts it there. The status area says
// it aloud; the panel is for the eyes, and it lets the pointer through to the board.

export class VerdictView {
  // zoom(): CSS pixels per board pixel, as the board is shown.
  constructor(element, canvas, zoom) {
    this.element = element;
    this.canvas = canvas;
    this.zoom = zoom;
    this.shown = null;
  }

  show(verdict) {
    if (!verdict) {
      if (this.shown) {
        this.element.hidden = true;
        this.shown = null;
      }
      return;
    }
    const board = this.canvas.getBoundingClientRect();
    const left = board.left + verdict.x * this.zoom();
    const top = board.top + verdict.y * this.zoom();
    if (this.shown && this.shown.text === verdict.text && this.shown.left === left &&
        this.shown.top === top) {
      return;
    }
    this.element.textContent = verdict.text;
    this.element.style.left = `${left}px`;
    this.element.style.top = `${top}px`;
    this.element.hidden = false;
    this.shown = { text: verdict.text, left, top };
  }
}
