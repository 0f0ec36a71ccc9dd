// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core (no geckodriver,
// no browser download). BiDi sets the viewport and its pixel ratio and sends real touch input,
// but emulates no mobile screen: a tablet or a phone is a window of its size in a Firefox whose
// preferences make touch events and a finger as the primary pointer its own. Each such kind of
// device is a browser of its own, started when a scenario first needs it.

import puppeteer from 'puppeteer-core';

import { PageSession, openBoardPage } from './page-session.mjs';

const devices = {
  desktop: {},
  touch: { 'dom.w3c_touch_events.enabled': 1 },
  // The primary pointer coarse and unable to hover, as on a tablet or a phone.
  mobile: { 'dom.w3c_touch_events.enabled': 1, 'ui.primaryPointerCapabilities': 1 },
  // A page's clock in whole microseconds rather than whole milliseconds, for the benchmarks:
  // a pointer move takes less than one millisecond.
  preciseClock: { 'privacy.reduceTimerPrecision': false },
  // The user asked for less motion: prefers-reduced-motion: reduce.
  reducedMotion: { 'ui.prefersReducedMotion': 1 },
};

class FirefoxSession extends PageSession {
  constructor(context, page) {
    super(context, page);
    // BiDi's network events leave out what is read from file: URLs.
    this.requestsIncludeFiles = false;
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

  async setViewport(viewport) {
    await this.page.setViewport(viewport);
  }

  // Runs fn(arg) in every document the page opens from now on, before the document's own
  // scripts.
  async addInitScript(fn, arg) {
    await this.page.evaluateOnNewDocument(fn, arg);
  }
}

export const firefox = {
  name: 'firefox',
  lacks: {
    pen: 'puppeteer sends no pen input over WebDriver BiDi',
    pointerOutside: 'WebDriver moves the pointer only within the viewport',
    touchScrolling: 'touch input over WebDriver BiDi does not pan the page in headless Firefox',
    clipboardPictures: 'headless Firefox\'s clipboard holds text only: a picture written there ' +
                       'reads back as nothing',
    accessibilityTree: 'WebDriver BiDi gives no accessibility tree, and Firefox offers no ' +
                       'DevTools protocol to read one',
  },
  browsers: new Map(),

  async start() {},

  async browserFor(device) {
    if (!this.browsers.has(device)) {
      this.browsers.set(device, await puppeteer.launch({
        browser: 'firefox',
        executablePath: process.env.AVL_FIREFOX ?? '/usr/bin/firefox-esr',
        headless: true,
        extraPrefsFirefox: devices[device],
      }));
    }
    return this.browsers.get(device);
  },

  async stop() {
    for (const browser of this.browsers.values()) await browser.close();
    this.browsers.clear();
  },

  async open({ viewport = { width: 900, height: 700 }, deviceScaleFactor = 1, touch = false,
               mobile = false, preciseClock = false, reducedMotion = false, ...options } = {}) {
    const device = mobile ? 'mobile' : touch ? 'touch' : preciseClock ? 'preciseClock'
                 : reducedMotion ? 'reducedMotion' : 'desktop';
    const context = await (await this.browserFor(device)).createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor });
    return openBoardPage(this, new FirefoxSession(context, page), options);
  },
};
