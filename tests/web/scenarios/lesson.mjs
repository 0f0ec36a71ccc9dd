// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson in the page, through real input: started by the address's ?lesson= or by the
// toolbar's "Üben", worked in its panel beside the bars by mouse and by keyboard alone (the
// board's keys from a panel button), its solution shown and cut short, its summary, its
// progress kept in the browser and taken up by a reload, a kept progress that cannot be read
// left as it is, a lesson that cannot be read explained over the free board, and the solution
// jumping where the user asked for less motion. Each board is held against the native core's
// frame after the same script.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';
import { nativeLines, playOnPage } from '../support/event-script.mjs';
import { singleRotationOfFall41 } from './check.mjs';
import { statusText } from './board-keyboard.mjs';
import { clipboardBefore, copied, putText, reload } from './travel.mjs';

// The address's query that starts a lesson (the language pinned, as everywhere in the suite).
const lessonQuery = (text) => `?lang=de&lesson=${text}`;

const twoTasks = 'tasks=4.1,5.3.3;tries=2';

// The drags of a rotation as an event script: from a point to where it goes, in four moves.
function dragsOf(drags) {
  return drags.flatMap(([fromX, fromY, toX, toY]) => [
    ['move', fromX, fromY], ['down', 'left'],
    ...[1, 2, 3, 4].map((step) => ['move', Math.round(fromX + ((toX - fromX) * step) / 4),
                                   Math.round(fromY + ((toY - fromY) * step) / 4)]),
    ['up', 'left'],
  ]);
}

// A click on the bare board, right of the trees: it ends a solution's show and does nothing else.
const clickOnTheBareBoard = [['move', 780, 600], ['down', 'left'], ['up', 'left']];

// What the panel shows: whether it shows, its text (a task's, or the summary's headline and
// lines), the step's caption, the notice, and its buttons as captioned ("(greyed)" where
// disabled), with what has the focus.
function panelOf(boardPage) {
  return boardPage.evaluate(() => {
    const panel = document.getElementById('lesson');
    const shows = (element) => !element.hidden && element.getClientRects().length > 0;
    const text = document.getElementById('lesson-text');
    const notice = document.getElementById('lesson-notice');
    return {
      shown: shows(panel),
      text: [...text.querySelectorAll('p')].map((line) => line.textContent).join('\n'),
      lines: [...text.querySelectorAll('li')].map((line) => line.textContent),
      caption: document.getElementById('lesson-caption').textContent,
      notice: shows(notice) ? notice.textContent : '',
      buttons: [...panel.querySelectorAll('button')].filter(shows).map((button) =>
        `${button.textContent}${button.getAttribute('aria-disabled') === 'true' ? ' (greyed)' : ''}`),
      focused: document.activeElement?.id ?? '',
    };
  });
}

const taskButtons = ['Prüfen', 'Lösung zeigen', 'Nächste Aufgabe', 'Neu beginnen',
                     'Mein Ergebnis kopieren', 'Übung verlassen'];
const summaryButtons = ['Neu beginnen', 'Mein Ergebnis kopieren', 'Übung verlassen'];

// What the browser keeps of lessons: {lesson's text: progress}.
function keptProgress(boardPage) {
  return boardPage.evaluate(() => {
    const kept = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith('avl-board.lesson.')) {
        kept[key.slice('avl-board.lesson.'.length)] = localStorage.getItem(key);
      }
    }
    return kept;
  });
}

function addressOf(boardPage) {
  return boardPage.evaluate(() => ({ href: window.location.href, search: window.location.search,
                                     fragment: window.location.hash }));
}

async function click(boardPage, selector) {
  const centre = await boardPage.centreOf(selector);
  assert.ok(centre, `${selector} shows`);
  await boardPage.clickAt(centre);
}

// Keys held down in order and let go in reverse.
async function chord(boardPage, ...keys) {
  for (const key of keys) await boardPage.keyboard.down(key);
  for (const key of [...keys].reverse()) await boardPage.keyboard.up(key);
}

async function expectStatus(boardPage, starts, includes = '') {
  const status = await statusText(boardPage);
  assert.ok(status.startsWith(starts) && status.includes(includes),
            `the status "${status}" begins with "${starts}" and says "${includes}"`);
  return status;
}

// Whether the board lies right below the bars, as the space left by the panel says.
function boardBelowTheBars(boardPage) {
  return boardPage.evaluate(() => Math.abs(document.getElementById('topbar')
    .getBoundingClientRect().bottom - document.getElementById('board-area')
    .getBoundingClientRect().top) < 0.5);
}

export const lessonScenarios = [
  {
    name: 'by mouse: a wrong check costs a try, the rotation dragged into place earns half, the ' +
          'next task\'s solution glides until a click cuts it short, and the summary follows',
    options: { viewport: { width: 1000, height: 800 }, query: lessonQuery(twoTasks) },
    run: async (boardPage) => {
      const script = [`lesson ${twoTasks}`];
      assert.deepEqual(await panelOf(boardPage), {
        shown: true, text: 'Aufgabe 1 von 2: Fall 4.1 – gleiche den Baum an x aus', lines: [],
        caption: '', notice: '', buttons: taskButtons, focused: '',
      });
      await expectStatus(boardPage, 'Aufgabe 1 von 2: Fall 4.1');
      assert.equal(await boardBelowTheBars(boardPage), true, 'the board makes room for the panel');
      await expectCanvasToMatch(assert, boardPage, script, 'the first task laid out');

      await click(boardPage, '#lesson-check');
      script.push('check');
      await expectStatus(boardPage, 'Knoten X ist nicht ausgeglichen',
                         'Das kostet einen Versuch: 1 von 2 übrig');
      await expectCanvasToMatch(assert, boardPage, script, 'x marked by the verdict');

      await boardPage.measureBoard();
      const rotation = dragsOf(singleRotationOfFall41);
      await playOnPage(boardPage, rotation);
      script.push(...nativeLines(rotation));
      await click(boardPage, '#lesson-check');
      script.push('check');
      await expectStatus(boardPage, 'Richtig: ein AVL-Baum der Höhe h-1',
                         'Gelöst im 2. Versuch, angerechnet: 1/2.');
      await expectCanvasToMatch(assert, boardPage, script, 'the rotation checked');
      const afterCheck = await keptProgress(boardPage);
      assert.deepEqual(Object.keys(afterCheck), [twoTasks], 'kept under the lesson\'s text');
      assert.match(afterCheck[twoTasks], /^avlp1\.[A-Za-z0-9_.-]+$/);

      await click(boardPage, '#lesson-next-task');
      script.push('next-task');
      assert.equal((await panelOf(boardPage)).text,
                   'Aufgabe 2 von 2: Fall 5.3.3 – gleiche den Baum an x aus');
      await expectCanvasToMatch(assert, boardPage, script, 'the second task laid out');
      assert.notEqual((await keptProgress(boardPage))[twoTasks], afterCheck[twoTasks],
                      'a new task is kept');

      await click(boardPage, '#lesson-show-solution');
      script.push('solution');
      const showing = await panelOf(boardPage);
      assert.match(showing.caption, /^Schritt 1 von 2: /, 'the step\'s caption shows in the panel');
      assert.equal(await statusText(boardPage), showing.caption, 'and the status says it');
      await boardPage.measureBoard();
      await playOnPage(boardPage, clickOnTheBareBoard);
      script.push(...nativeLines(clickOnTheBareBoard));
      assert.equal((await panelOf(boardPage)).caption, '', 'the click ended the show');
      await expectCanvasToMatch(assert, boardPage, script, 'the solution, at once');

      await click(boardPage, '#lesson-check');
      await expectStatus(boardPage, 'Richtig', 'Die Lösung wurde gezeigt: diese Prüfung zählt ' +
                                               'nicht mehr.');
      await click(boardPage, '#lesson-next-task');
      const summary = await panelOf(boardPage);
      assert.deepEqual(summary, {
        shown: true,
        text: '1 von 2 Aufgaben gelöst, 25 von 100 Punkten: abgeschlossen',
        lines: ['Aufgabe 1, Fall 4.1: gelöst, 2 Versuche, angerechnet: 1/2',
                'Aufgabe 2, Fall 5.3.3: nicht gelöst, 0 Versuche, Lösung gezeigt, angerechnet: 0'],
        caption: '', notice: '', buttons: summaryButtons, focused: 'lesson-start-again',
      });
      assert.equal(await boardBelowTheBars(boardPage), true, 'the summary\'s room made');
      const address = await addressOf(boardPage);
      assert.equal(address.search, lessonQuery(twoTasks), 'the address keeps the lesson');
      assert.ok(!address.href.includes('avlp'), `no progress in ${address.href}`);
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'by keyboard alone: Tab to the panel\'s buttons, Space and Enter work them, Ctrl+Enter ' +
          'checks and a key ends the solution\'s show from a button; leaving and "Üben"',
    options: { viewport: { width: 1000, height: 800 }, query: lessonQuery('tasks=4.1,1;tries=2') },
    run: async (boardPage) => {
      const lesson = 'tasks=4.1,1;tries=2';
      for (let tab = 0; tab < 3; ++tab) await boardPage.keyboard.press('Tab');
      assert.equal((await panelOf(boardPage)).focused, 'lesson-check',
                   'the menu bar, the toolbar, then the panel\'s first button');
      await boardPage.keyboard.press(' ');
      await expectStatus(boardPage, 'Knoten X ist nicht ausgeglichen', 'Das kostet einen Versuch');

      await boardPage.keyboard.press('Tab');
      await boardPage.keyboard.press('Enter');
      const showing = await panelOf(boardPage);
      assert.equal(showing.focused, 'lesson-show-solution');
      assert.equal(showing.caption, 'Schritt 1 von 1: Rechtsrotation an x');
      await boardPage.keyboard.press('Escape');
      assert.equal((await panelOf(boardPage)).caption, '', 'a key ended the show');
      await expectCanvasToMatch(assert, boardPage,
                                [`lesson ${lesson}`, 'check', 'solution', 'key escape'],
                                'the solution, at once');
      await chord(boardPage, 'Control', 'Enter');
      await expectStatus(boardPage, 'Richtig', 'diese Prüfung zählt nicht mehr');

      await boardPage.keyboard.press('Tab');
      await boardPage.keyboard.press('Enter');
      assert.equal((await panelOf(boardPage)).text,
                   'Aufgabe 2 von 2: Fall 1 – prüfe, ob der Baum ausgeglichen ist');
      await chord(boardPage, 'Control', 'Enter');
      await expectStatus(boardPage, 'Richtig', 'Gelöst im 1. Versuch, angerechnet: 1.');
      assert.equal((await panelOf(boardPage)).focused, 'lesson-next-task',
                   'Ctrl+Enter left the focus where it was');
      await boardPage.keyboard.press('Enter');
      const summary = await panelOf(boardPage);
      assert.equal(summary.text, '1 von 2 Aufgaben gelöst, 50 von 100 Punkten: abgeschlossen');
      assert.deepEqual(summary.buttons, summaryButtons);
      assert.equal(summary.focused, 'lesson-start-again', 'the focus went on with the panel');
      // At the summary no task is left: Ctrl+Enter judges nothing and counts nothing, as the
      // summary's panel offers no check.
      const keptAtSummary = await keptProgress(boardPage);
      const statusAtSummary = await statusText(boardPage);
      await chord(boardPage, 'Control', 'Enter');
      assert.equal(await statusText(boardPage), statusAtSummary, 'no verdict at the summary');
      assert.equal((await panelOf(boardPage)).text, summary.text);
      assert.deepEqual(await keptProgress(boardPage), keptAtSummary);

      await boardPage.keyboard.press(' ');
      assert.equal((await panelOf(boardPage)).text,
                   'Aufgabe 1 von 2: Fall 4.1 – gleiche den Baum an x aus');
      await expectCanvasToMatch(assert, boardPage, [`lesson ${lesson}`], 'started again');

      // Leaving: the free board as it lies, the address without the lesson, the focus on "Üben".
      for (const id of ['lesson-copy-result', 'lesson-leave']) {
        await boardPage.keyboard.press('Tab');
        assert.equal((await panelOf(boardPage)).focused, id);
      }
      await boardPage.keyboard.press('Enter');
      assert.equal((await panelOf(boardPage)).shown, false);
      assert.equal((await panelOf(boardPage)).focused, 'practice');
      assert.equal((await addressOf(boardPage)).search, '?lang=de');
      await expectCanvasToMatch(assert, boardPage, [`lesson ${lesson}`], 'the board as it lay');

      await boardPage.keyboard.press(' ');
      assert.equal((await panelOf(boardPage)).text,
                   'Aufgabe 1 von 10: Fall 4.1 – gleiche den Baum an x aus');
      const defaultLesson = 'tasks=4.1,4.2,4.3.1,4.3.2,4.3.3,5.1,5.2,5.3.1,5.3.2,5.3.3;tries=3';
      assert.equal((await addressOf(boardPage)).search, lessonQuery(defaultLesson),
                   '"Üben" puts its lesson into the address');
      assert.deepEqual(Object.keys(await keptProgress(boardPage)).sort(),
                       [defaultLesson, lesson].sort());
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'a reload resumes the task and the board where the student was; the address holds no ' +
          'progress, and a fresh browser opening it starts at the first task',
    // One page at a time: WebKit's driver holds one session.
    opens: false,
    run: async ({ engine }) => {
      // On the second task, a piece of the palette moved into the work area.
      const moved = [['move', 130, 100], ['down', 'left'], ['move', 400, 500], ['move', 700, 520],
                     ['up', 'left']];
      const script = [`lesson ${twoTasks}`, 'check', 'next-task', ...nativeLines(moved)];
      let link = null;
      const boardPage = await engine.open({ viewport: { width: 1000, height: 800 },
                                            query: lessonQuery(twoTasks) });
      try {
        await click(boardPage, '#lesson-check');
        await click(boardPage, '#lesson-next-task');
        await boardPage.measureBoard();
        await playOnPage(boardPage, moved);
        await expectCanvasToMatch(assert, boardPage, script, 'before reloading');
        const kept = await keptProgress(boardPage);
        link = await addressOf(boardPage);
        assert.match(link.fragment, /^#avl1\./, 'the board\'s code in the address');
        assert.ok(!link.href.includes('avlp'), `no progress in ${link.href}`);

        await reload(boardPage);
        assert.equal((await panelOf(boardPage)).text,
                     'Aufgabe 2 von 2: Fall 5.3.3 – gleiche den Baum an x aus');
        await expectCanvasToMatch(assert, boardPage, script, 'the reloaded page');
        assert.deepEqual(await keptProgress(boardPage), kept, 'the progress as it was kept');
        assert.equal((await addressOf(boardPage)).href, link.href);
        assert.deepEqual(await boardPage.problems(), []);
      } finally {
        await boardPage.close();
      }

      const fresh = await engine.open({ viewport: { width: 1000, height: 800 },
                                        query: link.search + link.fragment });
      try {
        assert.equal((await panelOf(fresh)).text,
                     'Aufgabe 1 von 2: Fall 4.1 – gleiche den Baum an x aus');
        await expectCanvasToMatch(assert, fresh, [`lesson ${twoTasks}`],
                                  'the first task, not the board of the link');
        assert.deepEqual(await fresh.problems(), []);
      } finally {
        await fresh.close();
      }
    },
  },
  {
    name: 'a kept progress that cannot be read is said and left as it is until "Neu beginnen"',
    options: { query: lessonQuery('tasks=4.2') },
    run: async (boardPage) => {
      const lesson = 'tasks=4.2;tries=3';
      const broken = 'avlp1.what-was-kept-here';
      await boardPage.evaluate(([key, value]) => localStorage.setItem(key, value),
                               [`avl-board.lesson.${lesson}`, broken]);
      await reload(boardPage);
      const refused = await panelOf(boardPage);
      assert.equal(refused.text, 'Aufgabe 1 von 1: Fall 4.2 – gleiche den Baum an x aus');
      assert.ok(refused.notice !== '' && !refused.notice.startsWith('Aufgabe'),
                `the notice says why: "${refused.notice}"`);
      assert.equal(await statusText(boardPage), refused.notice, 'and so does the status');

      await click(boardPage, '#lesson-check');
      await click(boardPage, '#lesson-next-task');
      assert.deepEqual(await keptProgress(boardPage), { [lesson]: broken },
                       'nothing kept over it: a check, the summary');
      assert.equal((await panelOf(boardPage)).notice, refused.notice);

      await click(boardPage, '#lesson-start-again');
      const again = await panelOf(boardPage);
      assert.equal(again.notice, '');
      assert.equal(again.text, 'Aufgabe 1 von 1: Fall 4.2 – gleiche den Baum an x aus');
      const kept = (await keptProgress(boardPage))[lesson];
      assert.ok(kept !== broken && kept.startsWith('avlp1.'), `kept anew: ${kept}`);
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'a lesson in the address that cannot be read: the free board, and the reason said and ' +
          'shown in the panel\'s place until it is closed',
    options: { query: '?lang=de&lesson=tasks=4.3;tries=3' },
    run: async (boardPage) => {
      await expectCanvasToMatch(assert, boardPage, [], 'the home layout');
      const refused = await panelOf(boardPage);
      assert.ok(refused.notice.startsWith('Die Übung aus der Adresse lässt sich nicht starten: ') &&
                refused.notice.includes('Fall 4.3'), `the notice: "${refused.notice}"`);
      assert.equal(await statusText(boardPage), refused.notice);
      assert.deepEqual({ shown: refused.shown, text: refused.text, buttons: refused.buttons },
                       { shown: true, text: '', buttons: ['Schließen'] });
      await click(boardPage, '#lesson-close');
      assert.equal((await panelOf(boardPage)).shown, false);
      assert.equal(await boardBelowTheBars(boardPage), true, 'the board takes the room again');
      await expectCanvasToMatch(assert, boardPage, [], 'the home layout, still');
      assert.deepEqual(await keptProgress(boardPage), {});
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'a browser that refuses its storage: the lesson runs, nothing is kept, no page error',
    needs: ['initScript'],
    options: {
      query: lessonQuery('tasks=4.2'),
      beforeOpening: (session) => session.addInitScript(() => {
        Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('The storage is refused here.', 'SecurityError'); },
        });
      }),
    },
    run: async (boardPage) => {
      assert.equal((await panelOf(boardPage)).text,
                   'Aufgabe 1 von 1: Fall 4.2 – gleiche den Baum an x aus');
      await click(boardPage, '#lesson-check');
      await expectStatus(boardPage, 'Knoten', '2 von 3 übrig');
      await reload(boardPage);
      assert.equal((await panelOf(boardPage)).text,
                   'Aufgabe 1 von 1: Fall 4.2 – gleiche den Baum an x aus');
      // Nothing was kept: the try the first check cost is not remembered.
      await click(boardPage, '#lesson-check');
      await expectStatus(boardPage, 'Knoten', '2 von 3 übrig');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: '"Mein Ergebnis kopieren" puts the progress string on the clipboard',
    options: { query: lessonQuery('tasks=4.2') },
    run: async (boardPage) => {
      await putText(boardPage, clipboardBefore);
      await click(boardPage, '#lesson-check');
      await boardPage.session.allowClipboard?.();
      await click(boardPage, '#lesson-copy-result');
      const read = await copied(boardPage);
      assert.equal(read.text, (await keptProgress(boardPage))['tasks=4.2;tries=3']);
      await expectStatus(boardPage, 'Das Ergebnis ist in der Zwischenablage.');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'the solution glides a frame every 16 ms, each frame the core\'s own',
    options: { clock: true, query: lessonQuery('tasks=4.3.1') },
    run: async (boardPage) => {
      const script = ['lesson tasks=4.3.1', 'solution'];
      await click(boardPage, '#lesson-show-solution');
      await expectCanvasToMatch(assert, boardPage, script, 'the start');
      // Mid-step, where the pieces move fastest, every frame moves them.
      await boardPage.clock.runFor(240);
      await expectCanvasToMatch(assert, boardPage, [...script, 'wait 240'], 'after 240 ms');
      const seen = new Set([await boardPage.canvasFingerprint()]);
      for (let frame = 1; frame <= 5; ++frame) {
        await boardPage.clock.runFor(16);
        seen.add(await boardPage.canvasFingerprint());
      }
      assert.equal(seen.size, 6, 'every 16 ms a new frame');
      await expectCanvasToMatch(assert, boardPage, [...script, 'wait 320'], 'after 320 ms');
      assert.equal((await panelOf(boardPage)).caption, 'Schritt 1 von 2: Linksrotation an y');
      await boardPage.clock.runFor(400);
      assert.equal((await panelOf(boardPage)).caption, 'Schritt 2 von 2: Rechtsrotation an x');
      await boardPage.clock.runFor(600);
      assert.equal((await panelOf(boardPage)).caption, '', 'over after two steps');
      await expectCanvasToMatch(assert, boardPage, [...script, 'wait 1320'], 'the solution');
    },
  },
  {
    name: 'where the user asked for less motion, the solution\'s pieces jump from step to step',
    needs: ['reducedMotion'],
    options: { clock: true, reducedMotion: true, query: lessonQuery('tasks=4.3.1') },
    run: async (boardPage) => {
      assert.equal(await boardPage.evaluate(
        () => matchMedia('(prefers-reduced-motion: reduce)').matches), true);
      const script = ['reduced-motion', 'lesson tasks=4.3.1', 'solution'];
      await click(boardPage, '#lesson-show-solution');
      await expectCanvasToMatch(assert, boardPage, script, 'the first step at once');
      const first = await boardPage.canvasFingerprint();
      await boardPage.clock.runFor(300);
      assert.equal(await boardPage.canvasFingerprint(), first, 'nothing glides');
      await boardPage.clock.runFor(300);
      await expectCanvasToMatch(assert, boardPage, [...script, 'wait 600'], 'the second step');
      assert.equal((await panelOf(boardPage)).caption, 'Schritt 2 von 2: Rechtsrotation an x');
      await boardPage.clock.runFor(600);
      assert.equal((await panelOf(boardPage)).caption, '');
    },
  },
  {
    name: 'a phone in portrait: the panel\'s text and buttons within the window above the fitted ' +
          'board, worked by a finger',
    needs: ['touch'],
    options: { mobile: true, viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
               query: lessonQuery(twoTasks) },
    run: async (boardPage) => {
      const outOfReach = () => boardPage.evaluate(() => [
        ...document.querySelectorAll('#menubar > .menu-entry > [role="menuitem"], ' +
                                     '#page-tools button, #lesson p, #lesson button'),
      ].filter((element) => {
        if (element.hidden || element.getClientRects().length === 0) return false;
        const r = element.getBoundingClientRect();
        return r.left < 0 || r.right > window.innerWidth + 0.5 || r.top < 0;
      }).map((element) => element.textContent));
      assert.deepEqual(await outOfReach(), [], 'everything within the window');
      assert.equal(await boardBelowTheBars(boardPage), true);
      const layout = await boardPage.evaluate(() => ({
        scrolls: document.documentElement.scrollHeight > window.innerHeight,
        boardBottom: document.getElementById('board').getBoundingClientRect().bottom,
        small: Math.min(...[...document.querySelectorAll('#lesson button')]
          .filter((button) => !button.hidden).map((button) => button.getBoundingClientRect().height)),
      }));
      assert.equal(layout.scrolls, false, 'nothing to scroll');
      assert.ok(layout.boardBottom <= 844 + 0.5, 'the whole board in the window');
      assert.ok(layout.small >= 24, `buttons a finger can hit: ${layout.small} pixels high`);

      const tap = async (selector) => {
        const centre = await boardPage.centreOf(selector);
        await boardPage.touch.down(0, Math.round(centre.x), Math.round(centre.y));
        await boardPage.touch.up(0);
      };
      await tap('#lesson-check');
      await expectStatus(boardPage, 'Knoten X ist nicht ausgeglichen');
      await tap('#lesson-next-task');
      assert.equal((await panelOf(boardPage)).text,
                   'Aufgabe 2 von 2: Fall 5.3.3 – gleiche den Baum an x aus');
      assert.deepEqual(await outOfReach(), []);
      await tap('#lesson-next-task');
      assert.deepEqual(await outOfReach(), [], 'the summary within the window too');
      assert.equal(await boardBelowTheBars(boardPage), true);
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
];
