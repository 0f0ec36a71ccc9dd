// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers that the board's C interface takes and gives (src/web/BoardExports.cpp).

export const Area = Object.freeze({ client: 0, windowFrame: 1, outside: 2 });

export const CoreButton = Object.freeze({ left: 0, right: 1, middle: 2, other: 3 });

export const CoreKey = Object.freeze({ escape: 0, control: 1, other: 2 });

// Keys and buttons held while an event happens.
export const Shift = Object.freeze({
  shift: 1,
  alt: 2,
  ctrl: 4,
  left: 8,
  right: 16,
  middle: 32,
});

export const CoreCursor = Object.freeze({ standard: 0, drag: 1, noDrop: 2 });
