// SPDX-License-Identifier: GPL-3.0-or-later

// Arrangements that travel: the board's layout code in the page's address (a link opens at its
// arrangement, a changed fragment is laid out as one step), undo and redo by keys and by the
// toolbar's buttons, and the clipboard (Ctrl+C, Ctrl+V, "copy link"), each through real input
// and held against the native core's frame.

import assert from 'node:assert/strict';

import { expectCanvasToMatch, frameDifference, nativeFrame } from '../support/board-page.mjs';
import { nativeLines, playOnPage } from '../support/event-script.mjs';

// Knotenx from home to (280, 175), and the topmost edge turned over: two steps.
const dragNode = [['move', 30, 35], ['down', 'left'], ['move', 300, 200], ['up', 'left']];
const turnEdge = [['move', 60, 150], ['down', 'right'], ['up', 'right']];

function addressOf(boardPage) {
  return boardPage.evaluate(() => ({
    href: window.location.href,
    search: window.location.search,
    fragment: window.location.hash.replace(/^#/, ''),
  }));
}

function statusText(boardPage) {
  return boardPage.evaluate(() => document.getElementById('status').textContent);
}

// Whether each of Undo and Redo is enabled, as the toolbar shows it.
function commandsEnabled(boardPage) {
  return boardPage.evaluate(() => ({
    undo: document.getElementById('undo').getAttribute('aria-disabled') === 'false',
    redo: document.getElementById('redo').getAttribute('aria-disabled') === 'false',
  }));
}

// Keys held down in order and let go in reverse: a chord such as Ctrl+Shift+Z.
async function chord(boardPage, ...keys) {
  for (const key of keys) await boardPage.keyboard.down(key);
  for (const key of [...keys].reverse()) await boardPage.keyboard.up(key);
}

async function click(boardPage, selector) {
  await boardPage.clickAt(await boardPage.centreOf(selector));
}

// Reloads the page as the user does, and waits for its board to be painted again.
export async function reload(boardPage) {
  await boardPage.evaluate(() => {
    window.avlBeforeReload = true;
    setTimeout(() => window.location.reload(), 0);
  });
  // While the old document goes, the page cannot be asked.
  const reloaded = () => !window.avlBeforeReload &&
                         document.getElementById('board')?.hasAttribute('aria-busy') === false;
  const end = Date.now() + 10_000;
  while (!await boardPage.evaluate(reloaded).catch(() => false)) {
    if (Date.now() > end) throw new Error('the page did not come back after reloading');
    await new Promise((done) => setTimeout(done, 25));
  }
  await boardPage.ready();
}

// The clipboard is the browser's, shared by every page: a scenario that reads it back starts it
// with text of its own. An engine's driver may reach the clipboard from outside, as another
// program (WebKit lets a page reach it only from the user's own input); else the page reaches
// it, granted the clipboard by the driver where it can (Chromium through its protocol).
export const clipboardBefore = 'the clipboard before the key';

export async function putText(boardPage, text) {
  if (boardPage.session.putClipboardText) {
    boardPage.session.putClipboardText(text);
    return;
  }
  await boardPage.session.allowClipboard?.();
  await boardPage.evaluate((t) => navigator.clipboard.writeText(t), text);
}

// The clipboard's item: its types, its text, its drawing, and its PNG file in base64.
async function clipboardContents(boardPage) {
  if (boardPage.session.readClipboard) return boardPage.session.readClipboard();
  await boardPage.session.allowClipboard?.();
  return boardPage.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const read = { types: [...(item?.types ?? [])].sort(), text: null, svg: null, png: null };
    const typed = async (type) => (read.types.includes(type) ? item.getType(type) : null);
    read.text = await (await typed('text/plain'))?.text() ?? null;
    read.svg = await (await typed('image/svg+xml'))?.text() ?? null;
    const png = await typed('image/png');
    if (png) {
      const bytes = new Uint8Array(await png.arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      }
      read.png = btoa(text);
    }
    return read;
  }).catch(() => ({ types: [], text: null, svg: null, png: null }));
}

// What the clipboard holds once it holds new text (the picture is written after the key).
export async function copied(boardPage) {
  const end = Date.now() + 10_000;
  for (;;) {
    const read = await clipboardContents(boardPage);
    if (read.text !== null && read.text !== clipboardBefore) return read;
    if (Date.now() > end) throw new Error(`the clipboard still holds ${JSON.stringify(read.text)}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// A PNG file (base64) as the browser decodes it: its size and its pixels R, G, B, A.
async function decodedPng(boardPage, png) {
  const decoded = await boardPage.evaluate(async (file) => {
    const packed = atob(file);
    const bytes = new Uint8Array(packed.length);
    for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
    const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const { data } = context.getImageData(0, 0, picture.width, picture.height);
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    }
    return { width: picture.width, height: picture.height, pixels: btoa(text) };
  }, png);
  return { ...decoded, pixels: Buffer.from(decoded.pixels, 'base64') };
}

// Fragments that are no readable code, each with what the status area must say of it.
const badFragments = [
  { fragment: 'hello', says: '„hello“ ist kein Layout-Code' },
  { fragment: 'avl7.AAAAAAA', says: 'anderen Version' },
  { fragment: 'avl1.AAA', says: 'zu kurz' },
  { fragment: 'avl1.A%21AAAAA', says: 'das Zeichen „!“' },
];

export const travelScenarios = [
  {
    name: 'after a drag and a turn the address holds the code (the query kept); reloading and a ' +
          'fresh page with the link show the same board, whose history starts there',
    // One page at a time: WebKit's driver holds one session.
    opens: false,
    run: async ({ engine }) => {
      const script = nativeLines([...dragNode, ...turnEdge]);
      let link = null;
      const boardPage = await engine.open();
      try {
        assert.equal((await addressOf(boardPage)).fragment, '', 'the home layout needs none');
        await playOnPage(boardPage, dragNode);
        const afterDrag = await addressOf(boardPage);
        assert.match(afterDrag.fragment, /^avl1\.[A-Za-z0-9_-]+$/, 'a drag writes the code');
        assert.equal(afterDrag.search, '?lang=de', 'the query stays');
        await playOnPage(boardPage, turnEdge);
        link = await addressOf(boardPage);
        assert.notEqual(link.fragment, afterDrag.fragment, 'the turn is a step of its own');
        await expectCanvasToMatch(assert, boardPage, script, 'the board after the two steps');

        await reload(boardPage);
        await expectCanvasToMatch(assert, boardPage, script, 'the reloaded page');
        await expectCanvasToMatch(assert, boardPage, [`open ${link.fragment}`], 'the code opened');
        assert.deepEqual(await commandsEnabled(boardPage), { undo: false, redo: false },
                         'the history starts at the link');
        assert.equal((await addressOf(boardPage)).href, link.href);
        assert.deepEqual(await boardPage.problems(), []);
      } finally {
        await boardPage.close();
      }

      const fresh = await engine.open({ query: `?lang=de#${link.fragment}` });
      try {
        await expectCanvasToMatch(assert, fresh, script, 'a fresh page opened with the link');
        assert.deepEqual(await fresh.problems(), []);
      } finally {
        await fresh.close();
      }
    },
  },
  ...badFragments.map(({ fragment, says }) => ({
    name: `the fragment "${fragment}" is no code: the home layout, and the status says why`,
    options: { query: `?lang=de#${fragment}` },
    run: async (boardPage) => {
      await expectCanvasToMatch(assert, boardPage, [], 'the home layout');
      const status = await statusText(boardPage);
      assert.ok(status.includes(says), `the status "${status}" says "${says}"`);
      assert.deepEqual(await commandsEnabled(boardPage), { undo: false, redo: false });
      assert.deepEqual(await boardPage.problems(), []);
    },
  })),
  {
    name: 'a fragment changed while the page is open is laid out as one step; one that is no ' +
          'code changes nothing and the status says why',
    run: async (boardPage) => {
      await playOnPage(boardPage, dragNode);
      const { fragment } = await addressOf(boardPage);
      await chord(boardPage, 'Control', 'z');
      await expectCanvasToMatch(assert, boardPage, [], 'undone to the home layout');

      await boardPage.evaluate((code) => { window.location.hash = code; }, fragment);
      await boardPage.waitFor(() => document.getElementById('undo')
        .getAttribute('aria-disabled') === 'false');
      await expectCanvasToMatch(assert, boardPage, nativeLines(dragNode), 'the typed fragment');
      await chord(boardPage, 'Control', 'z');
      await expectCanvasToMatch(assert, boardPage, [], 'the fragment was one step');

      await boardPage.evaluate(() => { window.location.hash = 'nonsense'; });
      await boardPage.waitFor(() => document.getElementById('status').textContent
        .includes('„nonsense“ ist kein Layout-Code'));
      await expectCanvasToMatch(assert, boardPage, [], 'nothing changed');
      assert.deepEqual(await commandsEnabled(boardPage), { undo: false, redo: true });
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo through real keys; the fragment follows',
    run: async (boardPage) => {
      await playOnPage(boardPage, [...dragNode, ...turnEdge]);
      const both = nativeLines([...dragNode, ...turnEdge]);
      const dragged = nativeLines(dragNode);
      const bothCode = (await addressOf(boardPage)).fragment;
      const steps = [
        { keys: ['Control', 'z'], script: dragged, enabled: { undo: true, redo: true } },
        { keys: ['Control', 'z'], script: [], enabled: { undo: false, redo: true } },
        { keys: ['Control', 'z'], script: [], enabled: { undo: false, redo: true } },
        { keys: ['Control', 'y'], script: dragged, enabled: { undo: true, redo: true } },
        { keys: ['Control', 'Shift', 'Z'], script: both, enabled: { undo: true, redo: false } },
        { keys: ['Control', 'y'], script: both, enabled: { undo: true, redo: false } },
      ];
      for (const { keys, script, enabled } of steps) {
        await chord(boardPage, ...keys);
        const what = `after ${keys.join('+')} towards ${script.length} lines`;
        await expectCanvasToMatch(assert, boardPage, script, what);
        assert.deepEqual(await commandsEnabled(boardPage), enabled, what);
      }
      assert.equal((await addressOf(boardPage)).fragment, bothCode, 'the address follows');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'the Undo and Redo buttons work with the mouse and are disabled with nothing to do',
    run: async (boardPage) => {
      const captions = await boardPage.evaluate(() => [...document.querySelectorAll(
        '#page-tools button')].map((button) => button.textContent));
      assert.deepEqual(captions, ['Einpassen', 'Klicken statt Ziehen', 'Rückgängig', 'Wiederholen',
                                 'Link kopieren', 'Prüfen', 'Üben', 'Lektion vorbereiten']);
      const beyondTheWindow = await boardPage.evaluate(() => [...document.querySelectorAll(
        '#page-tools button')].filter((button) => {
        // Layout in fractions of a pixel may put a button's edge a hair past the window's
        // (Firefox: 900.00003 in a 900-pixel window): half a pixel is still within it.
        const r = button.getBoundingClientRect();
        return r.left < -0.5 || r.right > document.documentElement.clientWidth + 0.5;
      }).map((button) => button.textContent));
      assert.deepEqual(beyondTheWindow, [], 'every control within the window');
      assert.deepEqual(await commandsEnabled(boardPage), { undo: false, redo: false });
      await click(boardPage, '#undo');
      await expectCanvasToMatch(assert, boardPage, [], 'a disabled Undo does nothing');

      await boardPage.measureBoard();
      await playOnPage(boardPage, dragNode);
      assert.deepEqual(await commandsEnabled(boardPage), { undo: true, redo: false });
      await click(boardPage, '#undo');
      await expectCanvasToMatch(assert, boardPage, [], 'Undo');
      assert.deepEqual(await commandsEnabled(boardPage), { undo: false, redo: true });
      await click(boardPage, '#redo');
      await expectCanvasToMatch(assert, boardPage, nativeLines(dragNode), 'Redo');
      assert.deepEqual(await commandsEnabled(boardPage), { undo: true, redo: false });
      await click(boardPage, '#redo');
      await expectCanvasToMatch(assert, boardPage, nativeLines(dragNode), 'a disabled Redo');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'Ctrl+C puts the board\'s code on the clipboard as text',
    run: async (boardPage) => {
      await putText(boardPage, clipboardBefore);
      await playOnPage(boardPage, dragNode);
      const { fragment } = await addressOf(boardPage);
      await chord(boardPage, 'Control', 'c');
      const read = await copied(boardPage);
      assert.equal(read.text, fragment, 'the code as text');
      assert.ok(read.types.includes('text/plain'), `the types: ${read.types}`);
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'Ctrl+C puts the board on the clipboard as a picture: PNG at the screen\'s scale, and ' +
          'SVG where the browser takes it',
    needs: ['clipboardPictures'],
    run: async (boardPage) => {
      await putText(boardPage, clipboardBefore);
      await playOnPage(boardPage, dragNode);
      const { fragment } = await addressOf(boardPage);
      await chord(boardPage, 'Control', 'c');
      const read = await copied(boardPage);
      assert.ok(read.png, `a PNG among ${read.types}`);
      const png = await decodedPng(boardPage, read.png);
      const expected = nativeFrame(nativeLines(dragNode), { width: 844, height: 633 });
      assert.deepEqual([png.width, png.height], [844, 633], 'the layout area at 1:1');
      assert.equal(frameDifference(png.pixels, expected, 844), null,
                   'the PNG is the board the core paints');
      const svgSupported = await boardPage.evaluate(
        () => ClipboardItem.supports?.('image/svg+xml') ?? false);
      if (svgSupported) {
        assert.ok(read.types.includes('image/svg+xml'), `the types: ${read.types}`);
        // The browser may rewrite the drawing (Chromium turns its XML declaration into a
        // comment), but keeps the drawing and its title.
        assert.match(read.svg, /<svg[^>]* width="844" height="633"/, 'an SVG drawing');
        assert.ok(read.svg.includes(`<title>${fragment}</title>`), 'the drawing names its code');
      } else {
        assert.deepEqual(read.types, ['image/png', 'text/plain']);
      }
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'Ctrl+V of a code lays it out as one step through the paste event; other text does ' +
          'nothing; a broken code is refused and the status says why',
    run: async (boardPage) => {
      await playOnPage(boardPage, dragNode);
      const { fragment } = await addressOf(boardPage);
      await chord(boardPage, 'Control', 'z');
      const pasteEvents = () => boardPage.evaluate(() => window.avlPastes);
      await boardPage.evaluate(() => {
        window.avlPastes = 0;
        window.addEventListener('paste', () => { window.avlPastes += 1; });
      });
      const put = (text) => putText(boardPage, text);

      await put('just some text');
      await chord(boardPage, 'Control', 'v');
      await boardPage.waitFor(() => window.avlPastes === 1);
      await expectCanvasToMatch(assert, boardPage, [], 'other text does nothing');

      await put(`  https://example.org/avl-board.html?lang=de#${fragment}\n`);
      await chord(boardPage, 'Control', 'v');
      await boardPage.waitFor(() => window.avlPastes === 2);
      await expectCanvasToMatch(assert, boardPage, nativeLines(dragNode), 'a link pasted');
      assert.equal((await addressOf(boardPage)).fragment, fragment, 'the address follows');
      await chord(boardPage, 'Control', 'z');
      await expectCanvasToMatch(assert, boardPage, [], 'the paste was one step');

      await put('avl1.AAA');
      await chord(boardPage, 'Control', 'v');
      await boardPage.waitFor(() => document.getElementById('status').textContent
        .includes('zu kurz'));
      await expectCanvasToMatch(assert, boardPage, [], 'a broken code changes nothing');
      assert.equal(await pasteEvents(), 3);
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: '"copy link" puts the page\'s address with the board\'s code on the clipboard',
    run: async (boardPage) => {
      await putText(boardPage, clipboardBefore);
      await playOnPage(boardPage, dragNode);
      const { href, fragment } = await addressOf(boardPage);
      assert.ok(href.endsWith(`?lang=de#${fragment}`), href);
      await click(boardPage, '#copy-link');
      await boardPage.waitFor(() => document.getElementById('status').textContent ===
                                    'Der Link zum Brett ist in der Zwischenablage.');
      assert.equal((await copied(boardPage)).text, href);
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'where the browser refuses the clipboard, the status area says so',
    run: async (boardPage) => {
      await boardPage.evaluate(() => {
        const refuse = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
        Object.defineProperty(navigator, 'clipboard', {
          value: { write: refuse, writeText: refuse, readText: refuse },
        });
      });
      const refusal = 'Der Browser lässt nichts in die Zwischenablage schreiben.';
      await chord(boardPage, 'Control', 'c');
      await boardPage.waitFor((text) => document.getElementById('status').textContent === text,
                              refusal);
      await boardPage.evaluate(() => { document.getElementById('status').textContent = ''; });
      await click(boardPage, '#copy-link');
      await boardPage.waitFor((text) => document.getElementById('status').textContent === text,
                              refusal);
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
];
