// SPDX-License-Identifier: GPL-3.0-or-later

// The hint on the page's clock, which the scenario holds still and moves by hand (the same
// stand-in for the page's performance.now and setTimeout in every engine): the page sets its
// timer from the board's next deadline and shows the hint the board opens, just below the
// pointer.

import assert from 'node:assert/strict';

const hintText = 'Rechtsklick dreht Kante um.';

async function shownHint(boardPage) {
  return boardPage.evaluate(() => {
    const hint = document.getElementById('hint');
    if (hint.hidden) return null;
    const box = hint.getBoundingClientRect();
    return { text: hint.textContent, left: box.left, top: box.top };
  });
}

export const hintScenarios = [
  {
    name: 'the hint opens after 500 ms at rest on an edge and closes 2500 ms later',
    options: { clock: true },
    run: async (boardPage) => {
      const { clock } = boardPage;
      await boardPage.moveTo(60, 150);  // on the topmost edge of the palette
      await clock.runFor(499);
      assert.equal(await shownHint(boardPage), null, 'no hint at 499 ms');
      await clock.runFor(1);
      const hint = await shownHint(boardPage);
      const pointer = boardPage.at(60, 150);
      assert.equal(hint?.text, hintText, 'shown at 500 ms');
      assert.equal(hint.left, pointer.x, 'at the pointer');
      assert.ok(hint.top > pointer.y && hint.top <= pointer.y + 32, `just below it: ${hint.top}`);
      await clock.runFor(2499);
      assert.equal((await shownHint(boardPage))?.text, hintText, 'still shown at 2999 ms');
      await clock.runFor(1);
      assert.equal(await shownHint(boardPage), null, 'gone at 3000 ms');
      await clock.runFor(5000);
      assert.equal(await shownHint(boardPage), null, 'and not again on the same edge');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'moving within the edge keeps the hint; a press or a key closes it',
    options: { clock: true },
    run: async (boardPage) => {
      const { clock } = boardPage;
      await boardPage.moveTo(60, 150);
      await clock.runFor(500);
      await boardPage.moveTo(64, 152);
      assert.equal((await shownHint(boardPage))?.text, hintText, 'a move within the edge keeps it');
      await boardPage.keyboard.press('Shift');
      assert.equal(await shownHint(boardPage), null, 'a key closes it');

      await boardPage.moveTo(66, 150);
      await clock.runFor(500);
      assert.equal((await shownHint(boardPage))?.text, hintText, 'after the next move and rest');
      await boardPage.mouse.down('right');
      assert.equal(await shownHint(boardPage), null, 'a press closes it');
      await boardPage.mouse.up('right');
      await clock.runFor(3000);
      assert.equal(await shownHint(boardPage), null, 'nothing opens before the next move');
    },
  },
  {
    name: 'no hint over a piece without one, or when the pointer leaves the board',
    options: { clock: true },
    run: async (boardPage) => {
      const { clock } = boardPage;
      await boardPage.moveTo(30, 35);  // a node box
      await clock.runFor(1000);
      assert.equal(await shownHint(boardPage), null, 'nodes show no hint');

      await boardPage.moveTo(60, 150);
      await clock.runFor(500);
      assert.equal((await shownHint(boardPage))?.text, hintText);
      await boardPage.mouse.move(400, 10);  // over the menu bar
      assert.equal(await shownHint(boardPage), null, 'leaving the board closes it');
      await clock.runFor(1000);
      assert.equal(await shownHint(boardPage), null);
    },
  },
];
