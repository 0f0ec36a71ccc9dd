// SPDX-License-Identifier: GPL-3.0-or-later

// How large the board is shown and at which scale it is drawn, from the space below the bars,
// the screen's pixel ratio and the chosen way of showing it:
// - 1:1 (a mouse's board): one board pixel on one CSS pixel, never less than the whole board;
//   a window smaller than the board scrolls;
// - fitted (a finger's board): the whole board in the space, made smaller where it does not
//   fit, and enlarged from there by the user up to twice its size; the space is a window onto
//   the board, moved by the user.
// The board draws itself at the scale it is shown at, from its outlines, so it stays sharp at
// any size: device pixels per board pixel are the zoom (CSS pixels per board pixel) times the
// pixel ratio, up to a ceiling that bounds the frame's memory; beyond it the browser enlarges.

export const maxZoom = 2;
export const maxDeviceScale = 3;

// The zoom at which the whole board fits the space (never above 1).
export function fittedZoom(space, minimum) {
  return Math.min(1, space.width / minimum.width, space.height / minimum.height);
}

// space: {width, height} in CSS pixels (whole pixels in 1:1); minimum: the whole board in board
// pixels; zoom: the enlargement asked for (fitted only). Gives the zoom shown, the device scale
// the board draws at, the client area in board pixels, and the canvas pixels per CSS pixel.
export function layoutBoard({ space, minimum, pixelRatio, fitted, zoom = 0 }) {
  const ratio = pixelRatio > 0 ? pixelRatio : 1;
  if (!fitted) {
    return {
      zoom: 1,
      scale: ratio,
      client: {
        width: Math.max(space.width, minimum.width),
        height: Math.max(space.height, minimum.height),
      },
      canvasPerCss: ratio,
    };
  }
  const shown = Math.min(maxZoom, Math.max(fittedZoom(space, minimum), zoom));
  const scale = Math.min(shown * ratio, Math.max(ratio, maxDeviceScale));
  // The client area covers the space at this zoom; a hair of rounding is no reason for one
  // more board pixel.
  const cover = (length, least) => Math.max(least, Math.ceil(length / shown - 1e-6));
  return {
    zoom: shown,
    scale,
    client: { width: cover(space.width, minimum.width), height: cover(space.height, minimum.height) },
    canvasPerCss: scale / shown,
  };
}

// The canvas's offset in the space (CSS pixels, never above 0): as asked, but never so far that
// the space shows anything beyond the board.
export function clampedPan(pan, space, shownSize) {
  const clamp = (value, least) => Math.min(0, Math.max(least, value));
  return {
    x: clamp(pan.x, Math.min(0, space.width - shownSize.width)),
    y: clamp(pan.y, Math.min(0, space.height - shownSize.height)),
  };
}
