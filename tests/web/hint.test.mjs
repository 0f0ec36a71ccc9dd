// SPDX-License-Identifier: GPL-3.0-or-later

// The hint on the page's clock, which the test holds still and moves by hand (Playwright's
// clock stands in for the page's performance.now and setTimeout): the page sets its timer from
// the board's next deadline and shows the hint the board opens, just below the pointer.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { boardTests } from './support/board-page.mjs';

const hintText = 'Rechtsklick dreht Kante um.';

async function shownHint(page) {
  return page.evaluate(() => {
    const hint = document.getElementById('hint');
    if (hint.hidden) return null;
    const box = hint.getBoundingClientRect();
    return { text: hint.textContent, left: box.left, top: box.top };
  });
}

const { withBoard } = boardTests();

test('the hint opens after 500 ms at rest on an edge and closes 2500 ms later',
  () => withBoard({ clock: true }, async (boardPage) => {
  const { page } = boardPage;
  await boardPage.moveTo(60, 150);  // on the topmost edge of the palette
  await page.clock.runFor(499);
  assert.equal(await shownHint(page), null, 'no hint at 499 ms');
  await page.clock.runFor(1);
  const hint = await shownHint(page);
  const pointer = boardPage.at(60, 150);
  assert.equal(hint?.text, hintText, 'shown at 500 ms');
  assert.equal(hint.left, pointer.x, 'at the pointer');
  assert.ok(hint.top > pointer.y && hint.top <= pointer.y + 32, `just below it: ${hint.top}`);
  await page.clock.runFor(2499);
  assert.equal((await shownHint(page))?.text, hintText, 'still shown at 2999 ms');
  await page.clock.runFor(1);
  assert.equal(await shownHint(page), null, 'gone at 3000 ms');
  await page.clock.runFor(5000);
  assert.equal(await shownHint(page), null, 'and not again on the same edge');
  assert.deepEqual(boardPage.problems, []);
}));

test('moving within the edge keeps the hint; a press or a key closes it',
  () => withBoard({ clock: true }, async (boardPage) => {
  const { page } = boardPage;
  await boardPage.moveTo(60, 150);
  await page.clock.runFor(500);
  await boardPage.moveTo(64, 152);
  assert.equal((await shownHint(page))?.text, hintText, 'a move within the edge keeps it');
  await page.keyboard.press('Shift');
  assert.equal(await shownHint(page), null, 'a key closes it');

  await boardPage.moveTo(66, 150);
  await page.clock.runFor(500);
  assert.equal((await shownHint(page))?.text, hintText, 'after the next move and rest');
  await page.mouse.down({ button: 'right' });
  assert.equal(await shownHint(page), null, 'a press closes it');
  await page.mouse.up({ button: 'right' });
  await page.clock.runFor(3000);
  assert.equal(await shownHint(page), null, 'nothing opens before the next move');
}));

test('no hint over a piece without one, or when the pointer leaves the board',
  () => withBoard({ clock: true }, async (boardPage) => {
  const { page } = boardPage;
  await boardPage.moveTo(30, 35);  // a node box
  await page.clock.runFor(1000);
  assert.equal(await shownHint(page), null, 'nodes show no hint');

  await boardPage.moveTo(60, 150);
  await page.clock.runFor(500);
  assert.equal((await shownHint(page))?.text, hintText);
  await page.mouse.move(400, 10);  // over the menu bar
  assert.equal(await shownHint(page), null, 'leaving the board closes it');
  await page.clock.runFor(1000);
  assert.equal(await shownHint(page), null);
}));
