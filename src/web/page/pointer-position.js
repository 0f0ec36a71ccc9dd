// Where a pointer is, as the board sees it: board pixels from the canvas's top-left corner
// (negative above and left of it), over the board, over the rest of the page (the menu bar,
// which stands for the window's frame), or outside the page's viewport, where nothing of the
// board's window is.

import { Area } from './abi-codes.js';

export function boardPosition(canvas, event) {
  const board = canvas.getBoundingClientRect();
  const x = Math.floor(event.clientX - board.left);
  const y = Math.floor(event.clientY - board.top);
  let area = Area.windowFrame;
  if (event.clientX < 0 || event.clientY < 0 || event.clientX >= window.innerWidth ||
      event.clientY >= window.innerHeight) {
    area = Area.outside;
  } else if (x >= 0 && y >= 0 && x < board.width && y < board.height) {
    area = Area.client;
  }
  return { x, y, area };
}
