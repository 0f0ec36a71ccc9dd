// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, headless, driven over its DevTools protocol by playwright-core (no browser
// download: the executable is Debian's). Device emulation (pixel ratio, touch, a phone's or a
// tablet's screen) comes with each browser context; several fingers at once, the pen, a pixel
// ratio changed on an open page, the page's policy set aside and the accessibility tree come
// from the protocol itself, which playwright hands over for the page.

import { chromium as playwrightChromium } from 'playwright-core';

import { PageSession, openBoardPage } from './page-session.mjs';

// The accessibility tree as the protocol gives it (Accessibility.getFullAXTree), as a screen
// reader meets it: the nodes the browser leaves out of it (ignored) give their place to their
// children; each node its role, name, description and properties (names in lower case:
// focused, haspopup, roledescription, ...) and its children.
function accessibleTree(nodes) {
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const shown = (node) => {
    const children = (node.childIds ?? []).flatMap((id) => (byId.has(id) ? shown(byId.get(id)) : []));
    if (node.ignored) return children;
    const item = { role: node.role?.value ?? '', name: node.name?.value ?? '' };
    if (node.description?.value) item.description = node.description.value;
    for (const { name, value } of node.properties ?? []) item[name.toLowerCase()] = value?.value;
    item.children = children;
    return [item];
  };
  const root = nodes.find((node) => !node.parentId);
  return root ? shown(root)[0] ?? null : null;
}

class ChromiumSession extends PageSession {
  constructor(context, page, { mobile }) {
    super(context, page);
    this.mobile = mobile;
    this.protocol = null;
    // Fingers by number, one touch point each. The protocol takes every finger still on the
    // screen with each change, as a touch screen reports them: a finger put down, moved or
    // lifted is the one point that changed.
    const fingers = new Map();
    const send = async (type) => {
      const touchPoints = [...fingers].map(([id, { x, y }]) => ({ id, x, y }));
      await (await this.cdp()).send('Input.dispatchTouchEvent', { type, touchPoints });
    };
    this.touch = {
      down: (finger, x, y) => {
        fingers.set(finger, { x, y });
        return send('touchStart');
      },
      move: (finger, x, y) => {
        fingers.set(finger, { x, y });
        return send('touchMove');
      },
      up: (finger) => {
        fingers.delete(finger);
        return send('touchEnd');
      },
    };
  }

  async cdp() {
    this.protocol ??= await this.context.newCDPSession(this.page);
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

  // The clipboard for the page, read and written, as a user allows it. The grant holds for the
  // whole context, which holds the board's page alone: a file: page's origin is opaque, and
  // the browser grants nothing to one by name.
  async allowClipboard() {
    await this.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  }

  // Chromium lets every page believe it has the focus unless told otherwise.
  async blur() {
    const session = await this.cdp();
    await session.send('Emulation.setFocusEmulationEnabled', { enabled: false });
    await super.blur();
  }

  // A new pixel ratio, as zooming the page gives, goes to the protocol: playwright fixes a
  // context's ratio when it makes the context.
  async setViewport({ width, height, deviceScaleFactor }) {
    if (deviceScaleFactor === undefined) {
      await this.page.setViewportSize({ width, height });
      return;
    }
    await (await this.cdp()).send('Emulation.setDeviceMetricsOverride',
                                  { width, height, deviceScaleFactor, mobile: this.mobile });
  }

  // Runs fn(arg) in every document the page opens from now on, before the document's own
  // scripts.
  async addInitScript(fn, arg) {
    await this.page.addInitScript(fn, arg);
  }

  // Scripts the test evaluates in the page (axe-core) run past the page's content security
  // policy, which would refuse a script of the test's own; before the page opens.
  async bypassPolicy() {
    await (await this.cdp()).send('Page.setBypassCSP', { enabled: true });
  }

  async accessibilityTree() {
    const { nodes } = await (await this.cdp()).send('Accessibility.getFullAXTree');
    return accessibleTree(nodes);
  }
}

export const chromium = {
  name: 'chromium',
  lacks: {},
  browser: null,

  async start() {
    this.browser = await playwrightChromium.launch({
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
  async open({ viewport = { width: 900, height: 700 }, deviceScaleFactor = 1, touch = false,
               mobile = false, reducedMotion = false, ...options } = {}) {
    const context = await this.browser.newContext({
      viewport, deviceScaleFactor, hasTouch: touch || mobile, isMobile: mobile,
      ...(reducedMotion ? { reducedMotion: 'reduce' } : {}),
    });
    const page = await context.newPage();
    return openBoardPage(this, new ChromiumSession(context, page, { mobile }), options);
  },
};
