// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, headless, driven over its DevTools protocol by puppeteer-core: device
// emulation (pixel ratio, touch, a phone's or a tablet's screen) and pen input come from the
// protocol itself.

import puppeteer from 'puppeteer-core';

import { PuppeteerSession, openWithPuppeteer } from './puppeteer-session.mjs';

class ChromiumSession extends PuppeteerSession {
  constructor(context, page) {
    super(context, page, { ' ': 'Space' });
    this.protocol = null;
  }

  async cdp() {
    this.protocol ??= await this.page.createCDPSession();
    return this.protocol;
  }

  // A pen as the tablet sends it: [type, x, y, button, held] at viewport points.
  async pen(steps) {
    const session = await this.cdp();
    const buttonBits = { none: 0, left: 1, right: 2 };
    for (const [type, x, y, button = 'none', held = button] of steps) {
      await session.send('Input.dispatchMouseEvent', {
        type, x, y, button, buttons: buttonBits[held], clickCount: 1, pointerType: 'pen',
      });
    }
  }

  // The clipboard for the page, read and written, as a user allows it (file: pages share the
  // origin "file://").
  async allowClipboard() {
    await this.context.overridePermissions('file://', ['clipboard-read', 'clipboard-write',
                                                       'clipboard-sanitized-write']);
  }

  // Chromium lets every page believe it has the focus unless told otherwise.
  async blur() {
    const session = await this.cdp();
    await session.send('Emulation.setFocusEmulationEnabled', { enabled: false });
    await super.blur();
  }
}

export const chromium = {
  name: 'chromium',
  lacks: {},
  browser: null,

  async start() {
    this.browser = await puppeteer.launch({
      executablePath: process.env.AVL_CHROMIUM ?? '/usr/bin/chromium',
      headless: true,
      args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
             '--disable-component-update', '--no-first-run', '--disable-sync'],
    });
  },

  async stop() {
    await this.browser?.close();
    this.browser = null;
  },

  // A mobile screen is a phone's or a tablet's: its width is the page's, and its primary
  // pointer is a finger.
  open({ viewport = { width: 900, height: 700 }, deviceScaleFactor = 1, touch = false,
         mobile = false, ...options } = {}) {
    return openWithPuppeteer(this, this.browser,
                             { ...viewport, deviceScaleFactor, hasTouch: touch || mobile,
                               isMobile: mobile },
                             options, (context, page) => new ChromiumSession(context, page));
  },
};
