// SPDX-License-Identifier: GPL-3.0-or-later

// The board's frame on the canvas: one canvas pixel for each frame pixel, which the board draws
// at the screen's resolution, and only the areas the board has repainted are copied over.

export class CanvasView {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.image = null;
  }

  // The canvas takes the frame's size in device pixels and shows each of them on one pixel of
  // the screen: its size on the page is that size over the scale, in CSS pixels.
  resize(width, height, scale) {
    this.canvas.width = width;
    this.canvas.height = height;
    this.canvas.style.width = `${width / scale}px`;
    this.canvas.style.height = `${height / scale}px`;
    this.image = null;
  }

  // Shows the areas the board has just repainted.
  show(board) {
    const areas = board.repaint();
    if (areas.length === 0) return;
    const image = this.imageOf(board);
    for (const [x, y, width, height] of areas) {
      this.context.putImageData(image, 0, 0, x, y, width, height);
    }
  }

  // An ImageData over the board's own canvas bytes, made again only when the memory under it
  // has moved (the module's memory grows with the window).
  imageOf(board) {
    const { width, height, bytes } = board.canvasPixels();
    if (!this.image || this.image.data.buffer !== bytes.buffer ||
        this.image.data.byteOffset !== bytes.byteOffset || this.image.width !== width ||
        this.image.height !== height) {
      this.image = new ImageData(bytes, width, height);
    }
    return this.image;
  }
}
