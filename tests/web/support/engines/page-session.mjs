// SPDX-License-Identifier: GPL-3.0-or-later

// What the Chromium and the Firefox drivers share: a browser page driven by a library whose
// page, context, mouse and keyboard answer the same calls in playwright-core (Chromium, over its
// DevTools protocol) and puppeteer-core (Firefox, over WebDriver BiDi). Each driver adds what
// its library does in a way of its own.

import { BoardPage, pageUrl } from '../board-page.mjs';

export class PageSession {
  constructor(context, page) {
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
      down: (key) => page.keyboard.down(key),
      up: (key) => page.keyboard.up(key),
    };
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  problemsSeen() {
    return this.seen;
  }

  // Another page of the browser comes to the front, so the board's page really loses the focus.
  async blur() {
    const other = await this.context.newPage();
    await other.bringToFront();
    await this.page.waitForFunction(() => !document.hasFocus());
    await this.page.bringToFront();
    await other.close();
  }

  async screenshot(path) {
    await this.page.screenshot({ path });
  }

  async close() {
    await this.context.close();
  }
}

// Opens the board's page (or options.url) in the session's page, once the scenario has prepared
// the session before the page's first document (options.beforeOpening).
export async function openBoardPage(engine, session, options) {
  await options.beforeOpening?.(session);
  await session.page.goto(options.url ?? pageUrl(options.query));
  return new BoardPage(engine, session).ready(options);
}
