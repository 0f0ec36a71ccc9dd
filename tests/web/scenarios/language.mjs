// SPDX-License-Identifier: GPL-3.0-or-later

// The page's language: the browser's preferred languages decide by the rule a locale follows on
// the desktop, and ?lang=de or ?lang=en in the address decides above them. The caption, the
// menu, the hint and the page's lang attribute follow.

import assert from 'node:assert/strict';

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

// The browser's preferred languages as navigator.languages gives them, set before the page's
// own scripts run.
function preferring(languages) {
  return (session) => session.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
}

// `prefers` sets the whole list of preferred languages; a row without it leaves the browser's
// own, and only the address decides.
const rows = [
  { name: '?lang=en', query: '?lang=en', shows: english },
  { name: '?lang=de', query: '?lang=de', shows: german },
  { name: 'de-DE', prefers: ['de-DE'], shows: german },
  { name: 'en-US', prefers: ['en-US'], shows: english },
  { name: 'en-GB', prefers: ['en-GB', 'en'], shows: english },
  { name: 'fr-FR reads English', prefers: ['fr-FR', 'fr'], shows: english },
  { name: 'en before de, as LANGUAGE=en:de', prefers: ['en', 'de-DE'], shows: english },
  { name: 'fr before de: German', prefers: ['fr-FR', 'de'], shows: german },
  { name: 'no preferred language', prefers: [], shows: german },
  { name: '?lang=en in a German browser', prefers: ['de-DE'], query: '?lang=en', shows: english },
  { name: '?lang=de in an English browser', prefers: ['en-US'], query: '?lang=de', shows: german },
  { name: '?lang=fr counts for nothing', prefers: ['en-US'], query: '?lang=fr', shows: english },
];

export const languageScenarios = rows.map((row) => ({
  name: `the page in its language: ${row.name}`,
  needs: row.prefers ? ['initScript'] : [],
  options: { clock: true, query: row.query ?? '',
             beforeOpening: row.prefers ? preferring(row.prefers) : undefined },
  run: async (boardPage) => {
    const shown = await boardPage.evaluate(() => ({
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
    await boardPage.clock.runFor(500);
    const hint = await boardPage.evaluate(() => {
      const element = document.getElementById('hint');
      return element.hidden ? null : element.textContent;
    });
    assert.equal(hint, row.shows.hint, 'the hint');
    assert.deepEqual(await boardPage.problems(), []);
  },
}));
