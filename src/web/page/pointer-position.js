// SPDX-License-Identifier: GPL-3.0-or-later

// Where a pointer is, as the board sees it: device pixels from the board's top-left corner
// (negative above and left of it; the board maps them to its own pixels), over the board's
// client area as far as the page shows it, over the rest of the page (the bars, which stand for
// the window's frame), or outside the page's viewport, where nothing of the board's window is.

import { Area } from './abi-codes.js';

export class BoardPlace {
  constructor(clientArea, canvas) {
    this.clientArea = clientArea;  // the part of the page that shows the board's client area
    this.canvas = canvas;          // the board's canvas, its corner the board's origin
    this.scale = 1;                // canvas pixels per CSS pixel, as the board draws
  }

  of(event) {
    const shown = this.clientArea.getBoundingClientRect();
    const origin = this.canvas.getBoundingClientRect();
    const cssX = event.clientX - origin.left;
    const cssY = event.clientY - origin.top;
    let area = Area.windowFrame;
    if (event.clientX < 0 || event.clientY < 0 || event.clientX >= window.innerWidth ||
        event.clientY >= window.innerHeight) {
      area = Area.outside;
    } else if (event.clientX >= shown.left && event.clientY >= shown.top &&
               event.clientX < shown.right && event.clientY < shown.bottom) {
      area = Area.client;
    }
    return { x: cssX * this.scale, y: cssY * this.scale, area, cssX, cssY };
  }
}
