// SPDX-License-Identifier: GPL-3.0-or-later

// Two fingers on a fitted board enlarge it and move it, as on a map: the spot between the
// fingers stays under them while they spread, pinch and move. While they move the browser
// stretches the canvas as it is; when a finger lifts, the board is drawn afresh, sharp, at its
// new size. One finger never moves the board: it moves pieces.

function distance(a, b) {
  return Math.hypot(b.x - a.x, b.y - a.y);
}

function middle(a, b) {
  return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
}

export class BoardZoom {
  // view(): {zoom, pan, least, most, origin}: the zoom shown, the canvas's offset in the space,
  // the zoom's limits, and the space's top-left corner in the viewport (all CSS pixels);
  // preview(pan, stretch) shows the canvas stretched while the fingers move; done(zoom, pan)
  // draws the board at its new size.
  constructor({ view, preview, done }) {
    this.view = view;
    this.preview = preview;
    this.done = done;
    this.gesture = null;
  }

  // Two fingers came down at these viewport points.
  start(a, b) {
    const { zoom, pan, least, most, origin } = this.view();
    this.gesture = { a, b, zoom, pan, least, most, origin, now: { zoom, pan } };
  }

  // The fingers are at these viewport points now.
  move(a, b) {
    const g = this.gesture;
    if (!g) return;
    const spread = distance(g.a, g.b);
    const wanted = spread > 0 ? (g.zoom * distance(a, b)) / spread : g.zoom;
    const zoom = Math.min(g.most, Math.max(g.least, wanted));
    // The board point that lay between the fingers at the start lies between them now.
    const from = middle(g.a, g.b);
    const to = middle(a, b);
    const boardX = (from.x - g.origin.x - g.pan.x) / g.zoom;
    const boardY = (from.y - g.origin.y - g.pan.y) / g.zoom;
    g.now = {
      zoom,
      pan: { x: to.x - g.origin.x - boardX * zoom, y: to.y - g.origin.y - boardY * zoom },
    };
    this.preview(g.now.pan, zoom / g.zoom);
  }

  end() {
    const g = this.gesture;
    if (!g) return;
    this.gesture = null;
    this.done(g.now.zoom, g.now.pan);
  }
}
