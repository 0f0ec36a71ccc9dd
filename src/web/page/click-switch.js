// SPDX-License-Identifier: GPL-3.0-or-later

// The switch for clicking instead of dragging, in the page's toolbar: for a user who can click
// but not drag. It shows the board's state, whichever way it was switched (the switch, or M on
// the board).

export class ClickSwitch {
  constructor(pageTools, texts, board, showChanges) {
    this.board = board;
    const command = texts.commands.clickToMove;
    this.button = pageTools.addButton('click-switch', command.label, command.tooltip);
    this.button.setAttribute('aria-keyshortcuts', command.keys);
    this.button.addEventListener('click', () => {
      board.setClickToMove(!board.clickToMove());
      showChanges();
    });
    this.shown = null;
  }

  // After every call into the board.
  show() {
    const on = this.board.clickToMove();
    if (on === this.shown) return;
    this.shown = on;
    this.button.setAttribute('aria-pressed', String(on));
  }
}
