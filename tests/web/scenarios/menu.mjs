// SPDX-License-Identifier: GPL-3.0-or-later

// The page's menu bar: the board's menu tree with its captions, roles and nesting; every command
// chosen with the mouse lays out what the native core lays out; drop-downs and submenus opened
// and walked with the mouse and with the keys, as on a desktop menu bar.

import assert from 'node:assert/strict';

import { expectCanvasToMatch } from '../support/board-page.mjs';

// The menu tree: item name, caption, and the items of a submenu.
export const menuTree = [
  ['MI_Grundstellung', 'Grundstellung'],
  ['Balance01', 'Fall 1'],
  ['Balance11', 'Fall 2'],
  ['Balance12', 'Fall 3'],
  ['Balance21', 'Fall 4', [
    ['Fall41', 'Fall 4'],
    ['Fall411', 'Fall 4.1'],
    ['Fall421', 'Fall 4.2'],
    ['FAll431', 'Fall 4.3', [
      ['Fall432', 'Fall 4.3'],
      ['Fall4311', 'Fall 4.3.1'],
      ['Fall4321', 'Fall 4.3.2'],
      ['Fall4331', 'Fall 4.3.3'],
    ]],
  ]],
  ['Balance22', 'Fall 5', [
    ['FAll51', 'Fall 5'],
    ['Fall511', 'Fall 5.1'],
    ['Fall521', 'Fall 5.2'],
    ['Fall531', 'Fall 5.3', [
      ['Fall532', 'Fall 5.3'],
      ['Fall5311', 'Fall 5.3.1'],
      ['Fall5321', 'Fall 5.3.2'],
      ['Fall5331', 'Fall 5.3.3'],
    ]],
  ]],
];

// Every command with the captions that lead to it.
export function commands(items = menuTree, path = []) {
  return items.flatMap(([name, caption, children]) => children
    ? commands(children, [...path, caption])
    : [{ name, path: [...path, caption] }]);
}

// Where the item reached by a path of captions (from the bar through the open drop-downs) shows
// on the page: its rectangle in the viewport, or null where it does not show.
export function menuItemBox(boardPage, path) {
  return boardPage.evaluate((captions) => {
    let level = document.getElementById('menubar');
    let item = null;
    for (const caption of captions) {
      if (item) level = item.nextElementSibling;
      if (!level) return null;
      item = [...level.children].map((entry) => entry.firstElementChild)
        .find((element) => element.getAttribute('role') === 'menuitem' &&
                           element.textContent === caption);
      if (!item) return null;
    }
    const r = item.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) return null;
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
             x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, path);
}

async function itemCentre(boardPage, path) {
  const box = await menuItemBox(boardPage, path);
  assert.ok(box, `${path.join(' > ')} shows`);
  return box;
}

// The pointer on the item, as a user points at it.
export async function hoverItem(boardPage, path) {
  const { x, y } = await itemCentre(boardPage, path);
  await boardPage.mouse.move(x, y);
}

export async function clickItem(boardPage, path) {
  await boardPage.clickAt(await itemCentre(boardPage, path));
}

// The menu tree as the page shows it: [name, caption, children] with roles checked on the way.
async function shownTree(boardPage) {
  return boardPage.evaluate(() => {
    const read = (menu) => [...menu.children].map((entry) => {
      const item = entry.firstElementChild;
      const submenu = item.nextElementSibling;
      if (entry.getAttribute('role') !== 'none' || item.getAttribute('role') !== 'menuitem') {
        throw new Error(`${item.textContent}: not a menu item`);
      }
      if (!submenu) return [item.dataset.name, item.textContent];
      if (submenu.getAttribute('role') !== 'menu' ||
          item.getAttribute('aria-haspopup') !== 'menu' ||
          item.getAttribute('aria-controls') !== submenu.id) {
        throw new Error(`${item.textContent}: its submenu is not marked as one`);
      }
      return [item.dataset.name, item.textContent, read(submenu)];
    });
    const bar = document.getElementById('menubar');
    if (bar.getAttribute('role') !== 'menubar') throw new Error('no menubar role');
    return read(bar);
  });
}

async function expanded(boardPage, path) {
  return boardPage.evaluate((captions) => {
    const items = [...document.querySelectorAll('[role="menuitem"]')];
    let item = null;
    let within = document.getElementById('menubar');
    for (const caption of captions) {
      item = items.find((element) => element.textContent === caption &&
                                     element.parentElement.parentElement === within);
      within = item?.nextElementSibling;
    }
    return item?.getAttribute('aria-expanded') ?? null;
  }, path);
}

export async function focusedCaption(boardPage) {
  return boardPage.evaluate(() => document.activeElement?.textContent);
}

export async function openMenus(boardPage) {
  return boardPage.evaluate(() => [...document.querySelectorAll('[role="menu"]')]
    .filter((menu) => !menu.hidden)
    .map((menu) => document.getElementById(menu.getAttribute('aria-labelledby')).textContent));
}

export const menuScenarios = [
  {
    name: 'the menu bar holds the board\'s 22 items with their captions, nesting and roles',
    run: async (boardPage) => {
      assert.deepEqual(await shownTree(boardPage), menuTree);
      assert.equal(await boardPage.evaluate(
        () => document.querySelectorAll('[role="menuitem"]').length), 22);
      assert.equal(await boardPage.evaluate(() => document.title),
                   'AVL-Bäume - lokale Betrachtung bei Korrekturoperationen');
      assert.deepEqual(await openMenus(boardPage), [], 'no drop-down is open at the start');
    },
  },
  {
    name: 'every command chosen with the mouse gives its layout',
    run: async (boardPage) => {
      // A drag first, so that each layout has something to put back.
      await boardPage.moveTo(30, 35);
      await boardPage.mouse.down();
      await boardPage.moveTo(400, 400);
      await boardPage.mouse.up();
      for (const { name, path } of commands()) {
        await clickItem(boardPage, path.slice(0, 1));
        for (let depth = 2; depth < path.length; ++depth) {
          await hoverItem(boardPage, path.slice(0, depth));
        }
        if (path.length > 1) await clickItem(boardPage, path);
        await expectCanvasToMatch(assert, boardPage, [`choose ${name}`], path.join(' > '));
        assert.deepEqual(await openMenus(boardPage), [],
                         `the menus close after ${path.join(' > ')}`);
        // The status area, a live region, says what was laid out.
        assert.equal(await boardPage.evaluate(() => document.getElementById('status').textContent),
                     `${path[path.length - 1]} ausgelegt`, `the status after ${path.join(' > ')}`);
      }
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'opening a drop-down or a submenu changes nothing on the board',
    run: async (boardPage) => {
      await clickItem(boardPage, ['Fall 5']);
      await clickItem(boardPage, ['Fall 5', 'Fall 5.3']);
      assert.deepEqual(await openMenus(boardPage), ['Fall 5', 'Fall 5.3']);
      assert.equal(await expanded(boardPage, ['Fall 5', 'Fall 5.3']), 'true');
      await expectCanvasToMatch(assert, boardPage, [], 'with the submenus open');
      await clickItem(boardPage, ['Fall 5']);
      assert.deepEqual(await openMenus(boardPage), [], 'a second press on the bar closes');
      assert.equal(await expanded(boardPage, ['Fall 5']), 'false');
    },
  },
  {
    name: 'with a drop-down open, pointing along the bar moves between the menus',
    run: async (boardPage) => {
      await hoverItem(boardPage, ['Fall 1']);
      await hoverItem(boardPage, ['Fall 4']);
      assert.deepEqual(await openMenus(boardPage), [], 'pointing alone opens nothing');
      await clickItem(boardPage, ['Fall 4']);
      assert.deepEqual(await openMenus(boardPage), ['Fall 4']);
      await hoverItem(boardPage, ['Fall 5']);
      assert.deepEqual(await openMenus(boardPage), ['Fall 5']);
      await hoverItem(boardPage, ['Fall 5', 'Fall 5.3']);
      assert.deepEqual(await openMenus(boardPage), ['Fall 5', 'Fall 5.3']);
      await hoverItem(boardPage, ['Fall 5', 'Fall 5.1']);
      assert.deepEqual(await openMenus(boardPage), ['Fall 5'],
                       'pointing at a command closes the submenu');
      await hoverItem(boardPage, ['Fall 3']);
      assert.deepEqual(await openMenus(boardPage), [],
                       'over a command on the bar no drop-down shows');
      await hoverItem(boardPage, ['Fall 4']);
      assert.deepEqual(await openMenus(boardPage), ['Fall 4'], 'and back on a menu it opens again');
    },
  },
  {
    name: 'a press on the board while a menu is open only closes the menu',
    run: async (boardPage) => {
      await clickItem(boardPage, ['Fall 4']);
      await boardPage.moveTo(60, 150);  // on the topmost edge
      await boardPage.mouse.down('right');
      await boardPage.mouse.up('right');
      assert.deepEqual(await openMenus(boardPage), []);
      await expectCanvasToMatch(assert, boardPage, [], 'the edge is not turned over');
      await boardPage.mouse.down('right');
      await boardPage.mouse.up('right');
      await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                                'the next press turns it');
    },
  },
  {
    name: 'the keys walk the menus: into a submenu and out, along the bar, Enter chooses',
    run: async (boardPage) => {
      const press = async (...keys) => {
        for (const key of keys) await boardPage.keyboard.press(key);
      };
      const focused = () => focusedCaption(boardPage);
      const open = () => openMenus(boardPage);
      await press('F10');
      assert.equal(await focused(), 'Grundstellung');
      await press('ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight');
      assert.equal(await focused(), 'Fall 4');
      assert.deepEqual(await open(), [], 'moving along the closed bar opens nothing');
      await press('ArrowDown');
      assert.deepEqual(await open(), ['Fall 4']);
      assert.equal(await focused(), 'Fall 4', 'the first command of the drop-down');
      await press('ArrowUp');
      assert.equal(await focused(), 'Fall 4.3', 'Up from the first wraps to the last');
      await press('ArrowRight');
      assert.deepEqual(await open(), ['Fall 4', 'Fall 4.3']);
      assert.equal(await expanded(boardPage, ['Fall 4', 'Fall 4.3']), 'true');
      await press('ArrowLeft');
      assert.deepEqual(await open(), ['Fall 4'], 'Left closes the submenu');
      assert.equal(await focused(), 'Fall 4.3');
      await press('Enter', 'ArrowDown');
      assert.equal(await focused(), 'Fall 4.3.1');
      await press('Enter');
      assert.deepEqual(await open(), []);
      await expectCanvasToMatch(assert, boardPage, ['choose Fall4311'], 'Fall 4.3.1 by the keys');

      await press('F10', 'ArrowLeft');
      assert.equal(await focused(), 'Fall 5', 'Left from the first wraps to the last');
      await press('Enter');
      assert.deepEqual(await open(), ['Fall 5']);
      await press('ArrowDown', 'ArrowDown', 'ArrowDown', ' ');
      assert.deepEqual(await open(), ['Fall 5', 'Fall 5.3'], 'Space opens a submenu');
      await press('Escape');
      assert.deepEqual(await open(), ['Fall 5'], 'Esc closes one level');
      assert.equal(await focused(), 'Fall 5.3');
      await press('ArrowRight');
      assert.deepEqual(await open(), ['Fall 5', 'Fall 5.3'], 'Right opens a submenu');
      await press('ArrowRight');
      assert.deepEqual(await open(), [],
                       'Right on a command moves on along the bar, here to a command');
      assert.equal(await focused(), 'Grundstellung');
      await press('ArrowLeft', 'ArrowDown');
      assert.deepEqual(await open(), ['Fall 5']);
      await press('ArrowRight');
      assert.deepEqual(await open(), [], 'on to the command beside it');
      await press('ArrowRight', 'ArrowRight');
      assert.equal(await focused(), 'Fall 2');
      await press('Enter');
      await expectCanvasToMatch(assert, boardPage, ['choose Balance11'], 'Fall 2 by the keys');

      await press('F10', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowDown');
      await press('Escape');
      assert.deepEqual(await open(), []);
      assert.equal(await focused(), 'Fall 4', 'Esc in the drop-down goes back to the bar');
      await press('Escape');
      assert.notEqual(await focused(), 'Fall 4', 'Esc on the bar leaves the menu bar');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
];
