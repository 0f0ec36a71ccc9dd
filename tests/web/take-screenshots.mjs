// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the page in Chromium for the README, and for looking at what a user sees.
//
// Usage: node tests/web/take-screenshots.mjs <folder>
//   writes web-page.png (a case laid out, the "Fall 5" menus open) into the folder; with
//   --all also the home layout, a drag in progress and the hint.

import { join } from 'node:path';

import { launchBrowser, openBoard } from './support/board-page.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node tests/web/take-screenshots.mjs <folder> [--all]');
  process.exit(2);
}
const all = process.argv.includes('--all');

const browser = await launchBrowser();
try {
  if (all) {
    const boardPage = await openBoard(browser, { clock: true });
    const { page } = boardPage;
    await page.screenshot({ path: join(folder, 'web-home.png') });
    await boardPage.moveTo(60, 150);
    await page.clock.runFor(500);
    await page.screenshot({ path: join(folder, 'web-hint.png') });
    await boardPage.moveTo(30, 35);
    await page.mouse.down();
    await boardPage.moveTo(300, -5);
    await page.screenshot({ path: join(folder, 'web-drag-over-menu-bar.png') });
    await boardPage.moveTo(300, 200);
    await page.screenshot({ path: join(folder, 'web-mid-drag.png') });
    await page.mouse.up();
    await boardPage.close();
  }
  const boardPage = await openBoard(browser);
  const { page } = boardPage;
  await page.getByText('Fall 4', { exact: true }).first().click();
  await page.getByText('Fall 4.3', { exact: true }).first().hover();
  await page.getByText('Fall 4.3.1', { exact: true }).click();
  await page.getByText('Fall 5', { exact: true }).first().click();
  await page.getByText('Fall 5.3', { exact: true }).first().hover();
  await page.getByText('Fall 5.3.2', { exact: true }).hover();
  await page.screenshot({ path: join(folder, 'web-page.png') });
  await boardPage.close();
} finally {
  await browser.close();
}
