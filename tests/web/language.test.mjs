// SPDX-License-Identifier: GPL-3.0-or-later

// The page's language: the browser's preferred languages decide by the rule a locale follows on
// the desktop, and ?lang=de or ?lang=en in the address decides above them. The caption, the
// menu, the hint and the page's lang attribute follow.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { boardTests } from './support/board-page.mjs';

const cases = ['1', '2', '3', '4', '4', '4.1', '4.2', '4.3', '4.3', '4.3.1', '4.3.2', '4.3.3',
               '5', '5', '5.1', '5.2', '5.3', '5.3', '5.3.1', '5.3.2', '5.3.3'];
const german = {
  lang: 'de',
  caption: 'AVL-Bäume - lokale Betrachtung bei Korrekturoperationen',
  menu: ['Grundstellung', ...cases.map((c) => `Fall ${c}`)],
  hint: 'Rechtsklick dreht Kante um.',
};
const english = {
  lang: 'en',
  caption: 'AVL Trees - Local View of Rebalancing Operations',
  menu: ['Home Position', ...cases.map((c) => `Case ${c}`)],
  hint: 'Right-click turns the edge over.',
};

// The browser's preferred languages as navigator.languages gives them, where a test sets the
// whole list rather than one locale. The rows that set it give the context a locale that would
// choose the other language, so that only the list can have decided.
function preferring(languages) {
  return (page) => page.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
}

const rows = [
  { name: 'de-DE', locale: 'de-DE', shows: german },
  { name: 'en-US', locale: 'en-US', shows: english },
  { name: 'en-GB', locale: 'en-GB', shows: english },
  { name: 'fr-FR reads English', locale: 'fr-FR', shows: english },
  { name: 'en before de, as LANGUAGE=en:de', locale: 'de-DE',
    beforeOpening: preferring(['en', 'de-DE']), shows: english },
  { name: 'fr before de: German', locale: 'en-US', beforeOpening: preferring(['fr-FR', 'de']),
    shows: german },
  { name: 'no preferred language', locale: 'en-US', beforeOpening: preferring([]),
    shows: german },
  { name: '?lang=en in a German browser', locale: 'de-DE', query: '?lang=en', shows: english },
  { name: '?lang=de in an English browser', locale: 'en-US', query: '?lang=de', shows: german },
  { name: '?lang=fr counts for nothing', locale: 'en-US', query: '?lang=fr', shows: english },
];

const { withBoard } = boardTests();

for (const row of rows) {
  test(`the page in its language: ${row.name}`,
    () => withBoard({ clock: true, locale: row.locale, query: row.query ?? '',
                      beforeOpening: row.beforeOpening },
                    async (boardPage) => {
    const { page } = boardPage;
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      title: document.title,
      menubar: document.getElementById('menubar').getAttribute('aria-label'),
      menu: [...document.querySelectorAll('#menubar [role="menuitem"]')]
        .map((item) => item.textContent),
    }));
    assert.equal(shown.lang, row.shows.lang, '<html lang>');
    assert.equal(shown.title, row.shows.caption, 'the caption');
    assert.equal(shown.menubar, row.shows.caption, "the menu bar's name");
    assert.deepEqual(shown.menu, row.shows.menu, 'the menu, depth first');
    await boardPage.moveTo(60, 150);  // on the topmost edge of the palette
    await page.clock.runFor(500);
    const hint = await page.evaluate(() => {
      const element = document.getElementById('hint');
      return element.hidden ? null : element.textContent;
    });
    assert.equal(hint, row.shows.hint, 'the hint');
    assert.deepEqual(boardPage.problems, []);
  }));
}
