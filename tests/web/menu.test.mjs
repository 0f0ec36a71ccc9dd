// SPDX-License-Identifier: GPL-3.0-or-later

// The page's menu bar: the board's menu tree with its captions, roles and nesting; every command
// chosen with the mouse lays out what the native core lays out; drop-downs and submenus opened
// and walked with the mouse and with the keys, as on a desktop menu bar.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { boardTests, expectCanvasToMatch } from './support/board-page.mjs';

// The menu tree: item name, caption, and the items of a submenu.
const menuTree = [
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
function commands(items = menuTree, path = []) {
  return items.flatMap(([name, caption, children]) => children
    ? commands(children, [...path, caption])
    : [{ name, path: [...path, caption] }]);
}

// The item reached by a path of captions, from the bar through the open drop-downs.
function menuItem(page, path) {
  let level = page.locator('#menubar');
  let item = null;
  for (const caption of path) {
    if (item) level = item.locator('xpath=following-sibling::*[@role="menu"]');
    item = level.locator(':scope > .menu-entry > [role="menuitem"]')
      .filter({ hasText: new RegExp(`^${caption.replaceAll('.', '\\.')}$`) });
  }
  return item;
}

// The menu tree as the page shows it: [name, caption, children] with roles checked on the way.
async function shownTree(page) {
  return page.evaluate(() => {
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

async function expanded(page, path) {
  return menuItem(page, path).getAttribute('aria-expanded');
}

async function focusedCaption(page) {
  return page.evaluate(() => document.activeElement?.textContent);
}

async function openMenus(page) {
  return page.evaluate(() => [...document.querySelectorAll('[role="menu"]')]
    .filter((menu) => !menu.hidden)
    .map((menu) => document.getElementById(menu.getAttribute('aria-labelledby')).textContent));
}

const { withBoard } = boardTests();

test('the menu bar holds the board\'s 22 items with their captions, nesting and roles',
  () => withBoard(async (boardPage) => {
  assert.deepEqual(await shownTree(boardPage.page), menuTree);
  assert.equal(await boardPage.page.locator('[role="menuitem"]').count(), 22);
  assert.equal(await boardPage.page.title(),
               'AVL-Bäume - lokale Betrachtung bei Korrekturoperationen');
  assert.deepEqual(await openMenus(boardPage.page), [], 'no drop-down is open at the start');
}));

test('every command chosen with the mouse gives its layout', () => withBoard(async (boardPage) => {
  const { page } = boardPage;
  // A drag first, so that each layout has something to put back.
  await boardPage.moveTo(30, 35);
  await page.mouse.down();
  await boardPage.moveTo(400, 400);
  await page.mouse.up();
  for (const { name, path } of commands()) {
    await menuItem(page, path.slice(0, 1)).click();
    for (let depth = 2; depth < path.length; ++depth) {
      await menuItem(page, path.slice(0, depth)).hover();
    }
    if (path.length > 1) await menuItem(page, path).click();
    await expectCanvasToMatch(assert, boardPage, [`choose ${name}`], path.join(' > '));
    assert.deepEqual(await openMenus(page), [], `the menus close after ${path.join(' > ')}`);
  }
  assert.deepEqual(boardPage.problems, []);
}));

test('opening a drop-down or a submenu changes nothing on the board',
  () => withBoard(async (boardPage) => {
  const { page } = boardPage;
  await menuItem(page, ['Fall 5']).click();
  await menuItem(page, ['Fall 5', 'Fall 5.3']).click();
  assert.deepEqual(await openMenus(page), ['Fall 5', 'Fall 5.3']);
  assert.equal(await expanded(page, ['Fall 5', 'Fall 5.3']), 'true');
  await expectCanvasToMatch(assert, boardPage, [], 'with the submenus open');
  await menuItem(page, ['Fall 5']).click();
  assert.deepEqual(await openMenus(page), [], 'a second press on the bar closes');
  assert.equal(await expanded(page, ['Fall 5']), 'false');
}));

test('with a drop-down open, pointing along the bar moves between the menus',
  () => withBoard(async (boardPage) => {
  const { page } = boardPage;
  await menuItem(page, ['Fall 1']).hover();
  await menuItem(page, ['Fall 4']).hover();
  assert.deepEqual(await openMenus(page), [], 'pointing alone opens nothing');
  await menuItem(page, ['Fall 4']).click();
  assert.deepEqual(await openMenus(page), ['Fall 4']);
  await menuItem(page, ['Fall 5']).hover();
  assert.deepEqual(await openMenus(page), ['Fall 5']);
  await menuItem(page, ['Fall 5', 'Fall 5.3']).hover();
  assert.deepEqual(await openMenus(page), ['Fall 5', 'Fall 5.3']);
  await menuItem(page, ['Fall 5', 'Fall 5.1']).hover();
  assert.deepEqual(await openMenus(page), ['Fall 5'], 'pointing at a command closes the submenu');
  await menuItem(page, ['Fall 3']).hover();
  assert.deepEqual(await openMenus(page), [], 'over a command on the bar no drop-down shows');
  await menuItem(page, ['Fall 4']).hover();
  assert.deepEqual(await openMenus(page), ['Fall 4'], 'and back on a menu it opens again');
}));

test('a press on the board while a menu is open only closes the menu',
  () => withBoard(async (boardPage) => {
  const { page } = boardPage;
  await menuItem(page, ['Fall 4']).click();
  await boardPage.moveTo(60, 150);  // on the topmost edge
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'right' });
  assert.deepEqual(await openMenus(page), []);
  await expectCanvasToMatch(assert, boardPage, [], 'the edge is not turned over');
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'right' });
  await expectCanvasToMatch(assert, boardPage, ['move 60 150', 'press right 60 150'],
                            'the next press turns it');
}));

test('the keys walk the menus: into a submenu and out, along the bar, Enter chooses',
  () => withBoard(async (boardPage) => {
  const { page } = boardPage;
  const press = (...keys) => keys.reduce((done, key) => done.then(() => page.keyboard.press(key)),
                                         Promise.resolve());
  await press('F10');
  assert.equal(await focusedCaption(page), 'Grundstellung');
  await press('ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight');
  assert.equal(await focusedCaption(page), 'Fall 4');
  assert.deepEqual(await openMenus(page), [], 'moving along the closed bar opens nothing');
  await press('ArrowDown');
  assert.deepEqual(await openMenus(page), ['Fall 4']);
  assert.equal(await focusedCaption(page), 'Fall 4', 'the first command of the drop-down');
  await press('ArrowUp');
  assert.equal(await focusedCaption(page), 'Fall 4.3', 'Up from the first wraps to the last');
  await press('ArrowRight');
  assert.deepEqual(await openMenus(page), ['Fall 4', 'Fall 4.3']);
  assert.equal(await expanded(page, ['Fall 4', 'Fall 4.3']), 'true');
  await press('ArrowLeft');
  assert.deepEqual(await openMenus(page), ['Fall 4'], 'Left closes the submenu');
  assert.equal(await focusedCaption(page), 'Fall 4.3');
  await press('Enter', 'ArrowDown');
  assert.equal(await focusedCaption(page), 'Fall 4.3.1');
  await press('Enter');
  assert.deepEqual(await openMenus(page), []);
  await expectCanvasToMatch(assert, boardPage, ['choose Fall4311'], 'Fall 4.3.1 by the keys');

  await press('F10', 'ArrowLeft');
  assert.equal(await focusedCaption(page), 'Fall 5', 'Left from the first wraps to the last');
  await press('Enter');
  assert.deepEqual(await openMenus(page), ['Fall 5']);
  await press('ArrowDown', 'ArrowDown', 'ArrowDown', ' ');
  assert.deepEqual(await openMenus(page), ['Fall 5', 'Fall 5.3'], 'Space opens a submenu');
  await press('Escape');
  assert.deepEqual(await openMenus(page), ['Fall 5'], 'Esc closes one level');
  assert.equal(await focusedCaption(page), 'Fall 5.3');
  await press('ArrowRight');
  assert.deepEqual(await openMenus(page), ['Fall 5', 'Fall 5.3'], 'Right opens a submenu');
  await press('ArrowRight');
  assert.deepEqual(await openMenus(page), [],
                   'Right on a command moves on along the bar, here to a command');
  assert.equal(await focusedCaption(page), 'Grundstellung');
  await press('ArrowLeft', 'ArrowDown');
  assert.deepEqual(await openMenus(page), ['Fall 5']);
  await press('ArrowRight');
  assert.deepEqual(await openMenus(page), [], 'on to the command beside it');
  await press('ArrowRight', 'ArrowRight');
  assert.equal(await focusedCaption(page), 'Fall 2');
  await press('Enter');
  await expectCanvasToMatch(assert, boardPage, ['choose Balance11'], 'Fall 2 by the keys');

  await press('F10', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowDown');
  await press('Escape');
  assert.deepEqual(await openMenus(page), []);
  assert.equal(await focusedCaption(page), 'Fall 4', 'Esc in the drop-down goes back to the bar');
  await press('Escape');
  assert.notEqual(await focusedCaption(page), 'Fall 4', 'Esc on the bar leaves the menu bar');
  assert.deepEqual(boardPage.problems, []);
}));
