// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the page in Chromium for the README, and for looking at what a user sees.
//
// Usage: node tests/web/take-screenshots.mjs <folder> [--all]
//   writes web-page.png (a case laid out, the "Fall 5" menus open), web-lesson-dialog.png (the
//   lecturer's "Lektion vorbereiten"), web-phone.png (the board fitted into a phone's screen in
//   portrait, "Fall 4.3.1" laid out), web-keyboard-en.png (the English page by keyboard alone, a
//   piece focused), web-lesson.png (the English page in a lesson: its panel, a check's verdict)
//   and web-lesson-summary.png (the same lesson's summary after a wrong check, the rotation
//   checked and the second task's solution shown) into the folder; with --all also the home
//   layout, a drag in progress and the hint.

import { join } from 'node:path';

import { chromium } from './support/engines/chromium.mjs';
import { tabTo } from './scenarios/board-keyboard.mjs';
import { singleRotationOfFall41 } from './scenarios/check.mjs';
import { clickItem, hoverItem } from './scenarios/menu.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node tests/web/take-screenshots.mjs <folder> [--all]');
  process.exit(2);
}
const all = process.argv.includes('--all');

await chromium.start();
try {
  if (all) {
    const boardPage = await chromium.open({ clock: true });
    await boardPage.screenshot(join(folder, 'web-home.png'));
    await boardPage.moveTo(60, 150);
    await boardPage.clock.runFor(500);
    await boardPage.screenshot(join(folder, 'web-hint.png'));
    await boardPage.moveTo(30, 35);
    await boardPage.mouse.down();
    await boardPage.moveTo(300, -5);
    await boardPage.screenshot(join(folder, 'web-drag-over-menu-bar.png'));
    await boardPage.moveTo(300, 200);
    await boardPage.screenshot(join(folder, 'web-mid-drag.png'));
    await boardPage.mouse.up();
    await boardPage.close();
  }
  const boardPage = await chromium.open();
  await clickItem(boardPage, ['Fall 4']);
  await hoverItem(boardPage, ['Fall 4', 'Fall 4.3']);
  await clickItem(boardPage, ['Fall 4', 'Fall 4.3', 'Fall 4.3.1']);
  await clickItem(boardPage, ['Fall 5']);
  await hoverItem(boardPage, ['Fall 5', 'Fall 5.3']);
  await hoverItem(boardPage, ['Fall 5', 'Fall 5.3', 'Fall 5.3.2']);
  await boardPage.screenshot(join(folder, 'web-page.png'));
  await boardPage.close();

  // The lecturer's "Lektion vorbereiten" (web-lesson-dialog.png): two cases and the board as it
  // lies, with a title and a mastery score, the link and the packages offered.
  const preparing = await chromium.open({ viewport: { width: 1000, height: 1000 } });
  for (const path of [['Fall 4'], ['Fall 4', 'Fall 4.3'], ['Fall 4', 'Fall 4.3', 'Fall 4.3.1']]) {
    await clickItem(preparing, path);
  }
  await preparing.evaluate(() => document.getElementById('prepare-lesson').click());
  const fill = { 'Titel der Lektion': 'Rotationen', 'Titel der Aufgabe': 'Mein Baum',
                 'Punktzahl zum Bestehen (0 bis 100, leer: keine)': '80' };
  await preparing.evaluate((values) => {
    const dialog = document.getElementById('lesson-dialog');
    for (const label of dialog.querySelectorAll('label')) {
      const control = document.getElementById(label.htmlFor);
      if (label.textContent in values) control.value = values[label.textContent];
      if (['Fall 4.1', 'Fall 5.3.3'].includes(label.textContent)) control.checked = true;
    }
    document.getElementById('lesson-dialog-add-board').click();
    dialog.dispatchEvent(new Event('input'));
    dialog.scrollTop = 0;
  }, fill);
  await preparing.screenshot(join(folder, 'web-lesson-dialog.png'));
  await preparing.close();

  // A phone in portrait: the whole board fitted, a case tapped from the menus.
  const phone = await chromium.open({ mobile: true, viewport: { width: 390, height: 844 },
                                      deviceScaleFactor: 2 });
  for (const path of [['Fall 4'], ['Fall 4', 'Fall 4.3'], ['Fall 4', 'Fall 4.3', 'Fall 4.3.1']]) {
    await clickItem(phone, path);
  }
  await phone.screenshot(join(folder, 'web-phone.png'));
  await phone.close();

  // The English page by keyboard alone: "Case 4.1" chosen with F10 and the arrows, Tab to node X,
  // its focus ring drawn by the board.
  const english = await chromium.open({ query: '?lang=en' });
  for (const key of ['F10', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowDown',
                     'ArrowDown', 'Enter']) {
    await english.keyboard.press(key);
  }
  await tabTo(english, 'Node X');
  await english.screenshot(join(folder, 'web-keyboard-en.png'));
  await english.close();

  // A lesson in English: its panel above the board, the first task checked as it stands.
  const lesson = await chromium.open({ viewport: { width: 1000, height: 720 },
                                       query: '?lang=en&lesson=tasks=4.1,5.3.3;tries=2' });
  await lesson.clickAt(await lesson.centreOf('#lesson-check'));
  await lesson.screenshot(join(folder, 'web-lesson.png'));

  // On to its summary: the rotation dragged and checked (half the credit on the second try),
  // the second task's solution shown and cut short by a key.
  await lesson.measureBoard();
  for (const [fromX, fromY, toX, toY] of singleRotationOfFall41) {
    await lesson.moveTo(fromX, fromY);
    await lesson.mouse.down();
    for (let step = 1; step <= 4; ++step) {
      await lesson.moveTo(fromX + ((toX - fromX) * step) / 4, fromY + ((toY - fromY) * step) / 4);
    }
    await lesson.mouse.up();
  }
  for (const control of ['#lesson-check', '#lesson-next-task', '#lesson-show-solution']) {
    await lesson.clickAt(await lesson.centreOf(control));
  }
  await lesson.keyboard.press('Escape');
  await lesson.clickAt(await lesson.centreOf('#lesson-next-task'));
  await lesson.screenshot(join(folder, 'web-lesson-summary.png'));
  await lesson.close();
} finally {
  await chromium.stop();
}
