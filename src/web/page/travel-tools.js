// SPDX-License-Identifier: GPL-3.0-or-later

// Undo, Redo and "copy link" in the page's toolbar, for users without keys (a touch screen has
// no Ctrl). Undo and Redo are disabled whenever the board says they can do nothing now.

import { PageTools } from './page-tools.js';

export function attachTravelTools({ board, pageTools, texts, address, clipboard, showChanges }) {
  const run = (action) => () => {
    action();
    showChanges();
  };
  const undo = pageTools.addBoardCommand('undo', texts.commands.undo, run(() => board.undo()));
  const redo = pageTools.addBoardCommand('redo', texts.commands.redo, run(() => board.redo()));
  pageTools.addCommand('copy-link', texts.copyLink, texts.copyLinkDescription, () => {
    const { link, problem } = address.link();
    if (problem) {
      board.announce(problem);
      return;
    }
    clipboard.writeText(link).then((written) => {
      if (written) clipboard.announce(board.tr('Der Link zum Brett ist in der Zwischenablage.'));
    });
  });
  return {
    show() {
      PageTools.setEnabled(undo, board.canUndo());
      PageTools.setEnabled(redo, board.canRedo());
    },
  };
}
