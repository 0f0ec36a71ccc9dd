// SPDX-License-Identifier: GPL-3.0-or-later

// axe-core's checks of WCAG 2.0, 2.1 and 2.2 at levels A and AA, run in the page as it shows
// itself: at home, with a case laid out, with a menu open, with a piece focused, with a lesson's
// panel, its summary or its notice, in English.
// axe's source is put into the page by the driver; where the driver can, the page's content
// security policy is set aside for it, as it would refuse a script of the test's own.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { tabTo } from './board-keyboard.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                               'utf8');
const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// What axe finds wrong: "rule: element, element" per rule broken.
async function violations(boardPage) {
  await boardPage.evaluate(`(function () {\n${axeSource}\n}).call(window) ?? true`);
  return boardPage.evaluate(async (wanted) => {
    const results = await window.axe.run(document, {
      runOnly: { type: 'tag', values: wanted },
      resultTypes: ['violations'],
    });
    return results.violations.map((rule) => `${rule.id}: ${rule.nodes.map((node) =>
      node.target.join(' ')).join(', ')}`);
  }, tags);
}

// Chromium's driver lets the test's script past the page's policy; the other engines run what
// their drivers evaluate outside it.
async function bypassPolicy(session) {
  await session.bypassPolicy?.();
}

const states = [
  { name: 'the home layout', prepare: async () => {} },
  {
    name: 'the dialog "Lektion vorbereiten" open',
    prepare: async (boardPage) => {
      await boardPage.evaluate(() => document.getElementById('prepare-lesson').focus());
      await boardPage.keyboard.press('Enter');
      assert.equal(await boardPage.evaluate(() => document.getElementById('lesson-dialog').open),
                   true);
    },
  },
  {
    name: 'a case laid out by the keys',
    prepare: async (boardPage) => {
      for (const key of ['F10', 'ArrowLeft', 'ArrowDown', 'ArrowUp', 'ArrowRight', 'ArrowUp',
                         'Enter']) {
        await boardPage.keyboard.press(key);
      }
      const status = await boardPage.evaluate(() => document.getElementById('status').textContent);
      assert.match(status, /^Fall 5\.3\.\d ausgelegt$/);
    },
  },
  {
    name: 'a menu and its submenu open',
    prepare: async (boardPage) => {
      for (const key of ['F10', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight',
                         'ArrowDown', 'ArrowUp', 'ArrowRight']) {
        await boardPage.keyboard.press(key);
      }
      assert.equal(await boardPage.evaluate(() => document.querySelectorAll(
        '[role="menu"]:not([hidden])').length), 2);
    },
  },
  {
    name: 'a piece focused',
    prepare: async (boardPage) => {
      await tabTo(boardPage, 'Knoten Y');
    },
  },
  {
    name: 'a lesson\'s panel open, its solution being shown',
    query: '?lang=de&lesson=tasks=4.1,5.3.3;tries=2',
    prepare: async (boardPage) => {
      await boardPage.clickAt(await boardPage.centreOf('#lesson-show-solution'));
      assert.match(await boardPage.evaluate(
        () => document.getElementById('lesson-caption').textContent), /^Schritt 1 von 1/);
    },
  },
  {
    name: 'a lesson\'s summary open',
    query: '?lang=de&lesson=tasks=1,4.2',
    prepare: async (boardPage) => {
      await boardPage.clickAt(await boardPage.centreOf('#lesson-check'));
      for (let task = 0; task < 2; ++task) {
        await boardPage.clickAt(await boardPage.centreOf('#lesson-next-task'));
      }
      assert.equal(await boardPage.evaluate(
        () => document.querySelectorAll('#lesson-text li').length), 2);
    },
  },
  {
    name: 'a lesson in the address that cannot be read, said in the panel\'s place',
    query: '?lang=de&lesson=tasks=',
    prepare: async (boardPage) => {
      assert.equal(await boardPage.evaluate(
        () => document.getElementById('lesson-notice').hidden), false);
    },
  },
  {
    name: 'the English page',
    query: '?lang=en',
    prepare: async (boardPage) => {
      assert.equal(await boardPage.evaluate(() => document.documentElement.lang), 'en');
    },
  },
];

export const axeScenarios = states.map(({ name, query, prepare }) => ({
  name: `no violations of WCAG 2.2 A and AA: ${name}`,
  options: { beforeOpening: bypassPolicy, ...(query ? { query } : {}) },
  run: async (boardPage) => {
    await prepare(boardPage);
    assert.deepEqual(await violations(boardPage), []);
  },
}));
