// SPDX-License-Identifier: GPL-3.0-or-later

// The board in the page's address: its layout code as the fragment ("#avl1...."), written after
// every step with history.replaceState (the query, ?lang=, stays as it is), so that the address
// is always a link to the board as it lies. A link opened with a fragment starts at that
// arrangement; a fragment changed while the page is open (typed into the address bar, or a link
// to the same page followed) is laid out as one step.

import { Pasted } from './abi-codes.js';

// The fragment's text without "#", '' for none; escapes that a browser or a user put in are
// read.
function fragmentText() {
  const raw = window.location.hash.replace(/^#/, '');
  try {
    return decodeURIComponent(raw);
  } catch {
    return raw;
  }
}

export class BoardAddress {
  constructor(board, showChanges) {
    this.board = board;
    this.showChanges = showChanges;
    // The code the address shows: the home layout's needs no fragment.
    this.shownCode = board.layoutCode();
    window.addEventListener('hashchange', () => this.followFragment());
  }

  // At the page's start, before the board is first shown: the link's arrangement, or the home
  // layout and the reason in the status area.
  open() {
    const code = fragmentText();
    if (!code) return;
    const problem = this.board.openCode(code);
    if (problem) this.board.announce(problem);
    else this.shownCode = this.board.layoutCode();
  }

  // After every call into the board: a new arrangement at rest (as the board says: no drag, no run
  // of arrow presses open) goes into the address. A board that no code can hold (a piece far
  // outside) leaves the address without a fragment, so that it never names another board.
  update() {
    if (!this.board.atRest()) return;
    const code = this.board.layoutCode();
    if (code === this.shownCode) return;
    this.shownCode = code;
    const address = new URL(window.location.href);
    address.hash = code;
    window.history.replaceState(window.history.state, '', address.href);
  }

  // The page's address with the board's code now, and why it has none ('' when it has one).
  link() {
    const address = new URL(window.location.href);
    const code = this.board.layoutCode();
    address.hash = code;
    return { link: address.href, problem: code ? '' : this.board.layoutCodeProblem() };
  }

  followFragment() {
    const code = fragmentText();
    if (!code || code === this.shownCode) return;
    // The board announces a code it refuses; text that is no code at all it leaves alone, so the
    // page says why.
    if (this.board.paste(code) === Pasted.nothing) {
      const problem = this.board.codeProblem(code);
      if (problem) this.board.announce(problem);
    }
    this.showChanges();
  }
}
