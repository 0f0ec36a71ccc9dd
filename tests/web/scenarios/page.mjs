// SPDX-License-Identifier: GPL-3.0-or-later

// The file as a user gets it: one file that needs nothing beside it and may reach nothing
// outside it, the window's caption as its title, and a board that fills the window below the
// menu bar, pixel for pixel.

import assert from 'node:assert/strict';

import { expectCanvasToMatch, pageUrl } from '../support/board-page.mjs';

function policyOf(boardPage) {
  return boardPage.evaluate(() => {
    const meta = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
    return Object.fromEntries(meta.content.split(';').map((directive) => {
      const [name, ...sources] = directive.trim().split(/\s+/);
      return [name, sources];
    }));
  });
}

export const pageScenarios = [
  {
    name: 'the page is one file: nothing is loaded from anywhere else',
    run: async (boardPage, { t }) => {
      const { requests, requestsIncludeFiles } = boardPage.session;
      if (requests && requestsIncludeFiles) {
        assert.deepEqual(requests.filter((url) => !url.startsWith('data:')), [pageUrl()]);
      } else if (requests) {
        assert.deepEqual(requests.filter((url) => !url.startsWith('data:') && url !== pageUrl()),
                         [], 'no request besides the file itself');
        t.diagnostic(`${boardPage.engine.name}: its driver reports no loads from files; the ` +
                     'page\'s own record of what it loaded is checked as well');
      } else {
        t.diagnostic(`${boardPage.engine.name}: its driver reports no requests; ` +
                     'the page\'s own record of what it loaded is checked instead');
      }
      assert.deepEqual(await boardPage.evaluate(() => performance.getEntriesByType('resource')
        .map((entry) => entry.name).filter((url) => !url.startsWith('data:'))), [],
      'the page loaded nothing besides itself');
      assert.equal(await boardPage.evaluate(
        () => document.querySelectorAll('[src], [href], link, iframe, object, embed').length), 0);
    },
  },
  {
    name: 'the Content-Security-Policy lets the page reach no network',
    run: async (boardPage) => {
      const policy = await policyOf(boardPage);
      assert.deepEqual(policy['default-src'], ["'none'"], 'nothing to fetch, connect to or load');
      assert.deepEqual(policy['base-uri'], ["'none'"]);
      assert.deepEqual(policy['form-action'], ["'none'"]);
      for (const [name, sources] of Object.entries(policy)) {
        for (const source of sources) {
          assert.match(source, /^('none'|'sha256-[A-Za-z0-9+/=]+'|'wasm-unsafe-eval')$/,
                       `${name} allows ${source}`);
        }
      }
      assert.deepEqual(await boardPage.problems(), [], 'the page itself breaks none of it');

      // What the page would fetch, load or run from outside is refused.
      const refused = await boardPage.evaluate(async () => {
        const violations = [];
        document.addEventListener('securitypolicyviolation',
                                  (event) => violations.push(event.effectiveDirective));
        const fetched = await fetch('http://127.0.0.1:9/').then(() => 'fetched', () => 'refused');
        const image = new Image();
        image.src = 'http://127.0.0.1:9/picture.png';
        const script = document.createElement('script');
        script.src = 'http://127.0.0.1:9/script.js';
        document.body.append(script);
        await new Promise((done) => setTimeout(done, 200));
        return { fetched, violations: violations.sort() };
      });
      assert.deepEqual(refused, {
        fetched: 'refused',
        violations: ['connect-src', 'img-src', 'script-src-elem'],
      });
    },
  },
  {
    name: 'the board fills the window below the menu bar and follows its size',
    options: { viewport: { width: 1200, height: 800 } },
    run: async (boardPage) => {
      const menuBarHeight = boardPage.board.y;
      assert.ok(menuBarHeight > 0, 'the menu bar stands above the board');
      assert.deepEqual(await boardPage.canvasSize(),
                       { width: 1200, height: 800 - menuBarHeight });
      await expectCanvasToMatch(assert, boardPage, [], 'the home layout in a large window');

      // Still wide enough for the menu bar and the toolbar on one row.
      await boardPage.session.setViewport({ width: 1150, height: 720 });
      await boardPage.waitFor(() => document.getElementById('board').width === 1150);
      assert.deepEqual(await boardPage.canvasSize(),
                       { width: 1150, height: 720 - menuBarHeight });
      await expectCanvasToMatch(assert, boardPage, [], 'the home layout after a resize');
      assert.deepEqual(await boardPage.evaluate(() => {
        const root = document.documentElement;
        return [root.scrollWidth <= window.innerWidth, root.scrollHeight <= window.innerHeight];
      }), [true, true], 'nothing to scroll when the board fits');
    },
  },
  {
    name: 'a window smaller than the board keeps the whole board, to scroll to',
    options: { viewport: { width: 600, height: 400 } },
    run: async (boardPage) => {
      assert.deepEqual(await boardPage.canvasSize(), { width: 844, height: 633 });
      await expectCanvasToMatch(assert, boardPage, [], 'the home layout');
    },
  },
];
