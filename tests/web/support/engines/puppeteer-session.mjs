// SPDX-License-Identifier: GPL-3.0-or-later

// A page opened through puppeteer-core, which drives Chromium over its DevTools protocol and
// Firefox over WebDriver BiDi with the same calls: what the Chromium and the Firefox drivers
// share.

import { BoardPage, pageUrl } from '../board-page.mjs';

export class PuppeteerSession {
  // keyNames: the driver's names for the keys the scenarios press, where they differ from the
  // page's.
  constructor(context, page, keyNames = {}) {
    this.context = context;
    this.page = page;
    this.seen = [];
    this.requests = [];
    page.on('pageerror', (error) => this.seen.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') this.seen.push(`console error: ${message.text()}`);
    });
    page.on('request', (request) => this.requests.push(request.url()));
    this.requestsIncludeFiles = true;
    this.mouse = {
      move: (x, y) => page.mouse.move(x, y),
      down: (button = 'left') => page.mouse.down({ button }),
      up: (button = 'left') => page.mouse.up({ button }),
    };
    this.keyboard = {
      down: (key) => page.keyboard.down(keyNames[key] ?? key),
      up: (key) => page.keyboard.up(keyNames[key] ?? key),
    };
    // Fingers by number: real touch input, one touch point each.
    const fingers = new Map();
    this.touch = {
      down: async (finger, x, y) => {
        fingers.set(finger, await page.touchscreen.touchStart(x, y));
      },
      move: (finger, x, y) => fingers.get(finger).move(x, y),
      up: async (finger) => {
        await fingers.get(finger).end();
        fingers.delete(finger);
      },
    };
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  problemsSeen() {
    return this.seen;
  }

  async setViewport(viewport) {
    await this.page.setViewport(viewport);
  }

  // Another page of the browser comes to the front, so the board's page really loses the focus.
  async blur() {
    const other = await this.context.newPage();
    await other.bringToFront();
    await this.page.waitForFunction(() => !document.hasFocus());
    await this.page.bringToFront();
    await other.close();
  }

  // Runs fn(arg) in every document the page opens from now on, before the document's own
  // scripts.
  async addInitScript(fn, arg) {
    await this.page.evaluateOnNewDocument(fn, arg);
  }

  async screenshot(path) {
    await this.page.screenshot({ path });
  }

  async close() {
    await this.context.close();
  }
}

// Opens the page in a fresh browser context of `browser`, its viewport as given.
export async function openWithPuppeteer(engine, browser, viewport, options, makeSession) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const session = makeSession(context, page);
  await options.beforeOpening?.(session);
  await page.goto(options.url ?? pageUrl(options.query));
  return new BoardPage(engine, session).ready(options);
}
