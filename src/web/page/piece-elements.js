// SPDX-License-Identifier: GPL-3.0-or-later

// The board's pieces for the keyboard and for assistive technology: one focusable element per
// piece over the canvas, placed and sized with its piece, with the role, name and place the
// board gives, inside a container with role="application" so that a screen reader's browse
// mode leaves the arrow keys to the board. The elements take the keyboard focus, never the
// pointer: the canvas keeps it. They draw nothing; the board draws its own focus mark.
//
// The focus: an element taking it tells the board (it has the keyboard, and this piece has the
// focus); the board moving it (Tab, Shift+Tab in its own order) moves it to that piece's
// element. One element is Tab's stop into the board: the focused piece's, else the first in
// the board's order. Past the last piece the board leaves Tab to the browser, which then moves
// on from the element that has the focus to whatever follows the board.

export class PieceElements {
  // `area`: the board's client area, which holds the canvas. `showChanges`: what to do after a
  // call into the board.
  constructor(area, board, { caption, showChanges }) {
    this.area = area;
    this.board = board;
    this.showChanges = showChanges;
    this.layer = document.createElement('div');
    this.layer.id = 'board-pieces';
    this.layer.setAttribute('role', 'application');
    this.layer.setAttribute('aria-label', caption);
    // The area itself takes the keyboard when a menu command gives it back to the board.
    this.layer.setAttribute('tabindex', '-1');
    // What each piece is and where it lies, read as the element's description.
    this.about = document.createElement('div');
    this.about.hidden = true;
    this.elements = new Map();  // id -> { element, about, shown: what it was told last }
    this.client = { width: 1, height: 1 };  // the client area in board pixels
    this.focused = '';
    this.stop = null;
    // The pieces as shown last: the board gives the same object for as long as they stay so.
    this.state = null;
    area.append(this.layer, this.about);
    this.layer.addEventListener('focusin', (event) => this.focusIn(event));
    this.layer.addEventListener('focusout', (event) => this.focusOut(event));
  }

  // The layer lies where the canvas does, as large as the client area (board pixels) is shown.
  fit(client, canvasStyle) {
    this.client = client;
    const style = this.layer.style;
    style.width = canvasStyle.width;
    style.height = canvasStyle.height;
    style.transform = canvasStyle.transform;
    for (const entry of this.elements.values()) entry.shown.rect = null;
    this.state = null;
  }

  // After every call into the board: each element told what changed of its piece, Tab's stop
  // set, and the focus where the board put it.
  show() {
    const state = this.board.pieces();
    if (state !== this.state) {
      for (const piece of state.pieces) this.showPiece(piece);
      this.state = state;
    }
    this.focused = state.focused;
    const active = this.idOf(document.activeElement);
    // The board's area itself has the keyboard once a menu command gave it back.
    const inside = active !== null || document.activeElement === this.layer;
    const stop = state.focused || active || state.order[0];
    if (stop !== this.stop) {
      this.elements.get(this.stop)?.element.setAttribute('tabindex', '-1');
      this.elements.get(stop).element.setAttribute('tabindex', '0');
      this.stop = stop;
    }
    if (inside && state.focused && state.focused !== active) {
      this.elements.get(state.focused).element.focus({ preventScroll: true });
    }
  }

  showPiece(piece) {
    let entry = this.elements.get(piece.id);
    if (!entry) entry = this.addElement(piece);
    const { element, about, shown } = entry;
    if (piece.name !== shown.name) element.setAttribute('aria-label', piece.name);
    if (piece.roleDescription !== shown.roleDescription) {
      element.setAttribute('aria-roledescription', piece.roleDescription);
    }
    // The board composes the description, as it does for the desktop's screen readers.
    const { description } = piece;
    if (description !== shown.description) about.textContent = description;
    const rect = this.onScreen(piece.rect);
    if (rect.join() !== shown.rect?.join()) {
      const [left, top, width, height] = rect;
      element.style.left = `${(100 * left) / this.client.width}%`;
      element.style.top = `${(100 * top) / this.client.height}%`;
      element.style.width = `${(100 * width) / this.client.width}%`;
      element.style.height = `${(100 * height) / this.client.height}%`;
    }
    entry.shown = { name: piece.name, roleDescription: piece.roleDescription, description, rect };
  }

  addElement(piece) {
    const element = document.createElement('div');
    element.className = 'board-piece';
    element.dataset.piece = piece.id;
    element.setAttribute('role', piece.role === 'button' ? 'button' : 'img');
    element.setAttribute('tabindex', '-1');
    const about = document.createElement('span');
    about.id = `piece-about-${piece.id}`;
    element.setAttribute('aria-describedby', about.id);
    this.layer.append(element);
    this.about.append(about);
    const entry = { element, about, shown: {} };
    this.elements.set(piece.id, entry);
    return entry;
  }

  // A piece's rectangle kept within the client area, where its element can take the focus
  // without the area scrolling: a piece lying partly or wholly outside gets the part inside, or
  // a pixel at the nearest edge.
  onScreen([left, top, width, height]) {
    const { width: w, height: h } = this.client;
    const x0 = Math.min(Math.max(left, 0), w - 1);
    const y0 = Math.min(Math.max(top, 0), h - 1);
    const x1 = Math.max(Math.min(left + width, w), x0 + 1);
    const y1 = Math.max(Math.min(top + height, h), y0 + 1);
    return [x0, y0, x1 - x0, y1 - y0];
  }

  idOf(element) {
    return element && this.layer.contains(element) ? element.dataset.piece ?? null : null;
  }

  focusIn(event) {
    if (event.target === this.layer) {
      if (!this.board.boardFocused()) this.board.setBoardFocused(true);
      this.showChanges();
      return;
    }
    const id = this.idOf(event.target);
    if (id === null) return;
    // A focused element is scrolled into view; the client area shows the board unmoved.
    this.area.scrollLeft = 0;
    this.area.scrollTop = 0;
    if (!this.board.boardFocused()) this.board.setBoardFocused(true);
    if (id !== this.focused) this.board.focusPiece(id);
    this.showChanges();
  }

  // The board asked for the keyboard (after a menu command): the focus goes to the board's area,
  // on the piece the board has focused if it has one. No piece takes the focus by this alone, so
  // no focus mark comes of it.
  takeKeyboard() {
    const focused = this.elements.get(this.focused)?.element;
    (focused ?? this.layer).focus({ preventScroll: true });
  }

  focusOut(event) {
    if (this.layer.contains(event.relatedTarget)) return;
    this.board.setBoardFocused(false);
    this.showChanges();
  }
}
