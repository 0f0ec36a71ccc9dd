// SPDX-License-Identifier: GPL-3.0-or-later

// The board's frame on the canvas: one canvas pixel for each frame pixel, which the board draws
// at the screen's resolution, and only the areas the board has repainted are copied over.

export class CanvasView {
  constructor(canvas) {
    this.canvas = canvas;
    // The board draws every pixel itself and the canvas only takes them: a canvas kept in the
    // computer's memory takes a small area in a fraction of a millisecond, where one kept on a
    // graphics card (WebKit's) has it uploaded in milliseconds on every move of a drag.
    this.context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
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

  // Shows the areas the board has just repainted, in one go: the rectangle round them, cut out
  // as an image of its own size. WebKit takes milliseconds for each putImageData from the whole
  // frame, however small the part of it that is shown.
  show(board) {
    const areas = board.repaint();
    if (areas.length === 0) return;
    const image = this.imageOf(board);
    const { x, y, width, height } = around(areas);
    if (width === image.width && height === image.height) {
      this.context.putImageData(image, 0, 0);
    } else {
      this.context.putImageData(cutOut(image, x, y, width, height), x, y);
    }
  }

  // An ImageData over the board's frame itself, in the module's memory: the canvas's one copy
  // of the frame is its own. Made again only when the memory under it has moved (the module's
  // memory grows with the window) or the frame has another size.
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

// The rectangle round areas given as [x, y, width, height].
function around(areas) {
  let left = Infinity;
  let top = Infinity;
  let right = -Infinity;
  let bottom = -Infinity;
  for (const [x, y, width, height] of areas) {
    left = Math.min(left, x);
    top = Math.min(top, y);
    right = Math.max(right, x + width);
    bottom = Math.max(bottom, y + height);
  }
  return { x: left, y: top, width: right - left, height: bottom - top };
}

// The pixels of one area of an image, as an image of their own.
function cutOut(image, x, y, width, height) {
  const part = new ImageData(width, height);
  const rowBytes = 4 * width;
  for (let row = 0; row < height; ++row) {
    const from = 4 * ((y + row) * image.width + x);
    part.data.set(image.data.subarray(from, from + rowBytes), row * rowBytes);
  }
  return part;
}
