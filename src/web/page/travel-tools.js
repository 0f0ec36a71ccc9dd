// SPDX-License-Identifier: GPL-3.0-or-later

// Undo, Redo and "copy link" in the page's toolbar, for users without keys (a touch screen has
// no Ctrl). Undo and Redo are disabled while there is nothing to undo or redo, and during a drag.

import { PageTools } from './page-tools.js';

export function attachTravelTools({ board, pageTools, texts, address, clipboard, showChanges }) {
  const command = (id, text, run) => pageTools.addCommand(id, texts[text],
                                                          texts[`${text}Description`], () => {
    run();
    showChanges();
  });
  const undo = command('undo', 'undo', () => board.undo());
  const redo = command('redo', 'redo', () => board.redo());
  command('copy-link', 'copyLink', () => {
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
      const steps = board.steps();
      const resting = !board.dragging();
      PageTools.setEnabled(undo, resting && steps.undo > 0);
      PageTools.setEnabled(redo, resting && steps.redo > 0);
    },
  };
}
