// SPDX-License-Identifier: GPL-3.0-or-later

// Where a pointer is, as the board sees it: device pixels from the board's top-left corner
// (negative above and left of it; the board maps them to its own pixels), over the board, over
// the rest of the page (the menu bar, which stands for the window's frame), or outside the
// page's viewport, where nothing of the board's window is.

import { Area } from './abi-codes.js';

export class BoardPlace {
  constructor(clientArea) {
    this.clientArea = clientArea;  // the element the board's client area fills
    this.scale = 1;                // device pixels per CSS pixel, as the board draws
  }

  of(event) {
    const board = this.clientArea.getBoundingClientRect();
    const cssX = event.clientX - board.left;
    const cssY = event.clientY - board.top;
    let area = Area.windowFrame;
    if (event.clientX < 0 || event.clientY < 0 || event.clientX >= window.innerWidth ||
        event.clientY >= window.innerHeight) {
      area = Area.outside;
    } else if (cssX >= 0 && cssY >= 0 && cssX < board.width && cssY < board.height) {
      area = Area.client;
    }
    return { x: cssX * this.scale, y: cssY * this.scale, area, cssX, cssY };
  }
}
