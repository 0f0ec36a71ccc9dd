// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK, the engine Safari shares: Debian's WebKitWebDriver starts MiniBrowser with
// --automation, on the X display of Xvfb (there is no headless mode), and a small WebDriver
// client of our own drives it. The pointer is real X input (xdotool) at the page's place on the
// screen, measured once per window: WebKitGTK's WebDriver delivers the release of a right or
// middle button as button 0 and keeps button 2 held for the rest of the session. Keys go
// through WebDriver. The pixel ratio is GDK_SCALE's, set when MiniBrowser starts: one driver
// server per ratio. The user's wish for less motion is GTK's (gtk-enable-animations, read from
// the settings file of a configuration folder of the driver's own): one driver server for it.

import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { BoardPage, pageUrl } from '../board-page.mjs';
import { WebDriverSession } from '../webdriver-client.mjs';

const miniBrowser = process.env.AVL_MINIBROWSER ??
    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const driverProgram = process.env.AVL_WEBKIT_DRIVER ?? 'WebKitWebDriver';
// Where the window's top-left corner is put, in the display's logical pixels: room around it
// for a pointer that leaves the page.
const windowCorner = { x: 100, y: 80 };
// MiniBrowser's toolbar above the page.
const toolbarHeight = 38;

// WebDriver's code points for the keys the scenarios press.
const keyCodes = {
  Escape: '\uE00C', Control: '\uE009', Shift: '\uE008', F10: '\uE03A', Tab: '\uE004',
  Enter: '\uE007', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', ' ': ' ',
};
const xButtons = { left: 1, middle: 2, right: 3 };

function xdotool(...args) {
  const run = spawnSync('xdotool', args.map(String), { encoding: 'utf8' });
  if (run.error) throw run.error;
  if (run.status !== 0) throw new Error(`xdotool ${args.join(' ')}: ${run.stderr}`);
  return run.stdout.trim();
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// GTK's settings with its animations off, which WebKitGTK reports as prefers-reduced-motion:
// reduce; the configuration folder that holds them.
function reducedMotionConfig() {
  const folder = mkdtempSync(join(tmpdir(), 'avl-gtk-'));
  mkdirSync(join(folder, 'gtk-3.0'));
  writeFileSync(join(folder, 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-enable-animations=false\n');
  return folder;
}

async function startDriver(scale, { reducedMotion = false } = {}) {
  const port = await freePort();
  const env = { ...process.env, GDK_SCALE: String(scale) };
  if (reducedMotion) env.XDG_CONFIG_HOME = reducedMotionConfig();
  const child = spawn(driverProgram, [`--port=${port}`], { env, stdio: 'ignore' });
  const server = `http://127.0.0.1:${port}`;
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      const reply = await fetch(`${server}/status`);
      if (reply.ok) return { child, server };
    } catch {
      // not listening yet
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  child.kill();
  throw new Error(`${driverProgram} did not start`);
}

// In the page: the count of pointer events it has seen, so that the test waits for each real
// input to arrive before it goes on. The counting starts with the first call in each page that
// is loaded, a page reloaded by a scenario as well.
function inputCountWatched() {
  if (!window.avlInput) {
    window.avlInput = { count: 0, x: 0, y: 0 };
    for (const type of ['pointermove', 'pointerdown', 'pointerup']) {
      window.addEventListener(type, (event) => {
        window.avlInput = { count: window.avlInput.count + 1, x: event.clientX, y: event.clientY };
      }, { capture: true });
    }
  }
  return window.avlInput.count;
}

class WebKitSession {
  constructor(driver, scale) {
    this.driver = driver;
    this.scale = scale;
    this.requests = null;  // WebDriver reports no requests
    this.place = null;     // the viewport's corner on the screen, in X pixels
    this.pointer = null;   // where the X pointer is, in X pixels
    this.buttonsHeld = new Map();  // button name -> held
    this.mouse = {
      move: (x, y) => this.pointerTo(x, y),
      down: (button = 'left') => this.button('mousedown', button),
      up: (button = 'left') => this.button('mouseup', button),
    };
    this.keyboard = {
      down: (key) => this.driver.keyActions([{ type: 'keyDown', value: keyCodes[key] ?? key }]),
      up: (key) => this.driver.keyActions([{ type: 'keyUp', value: keyCodes[key] ?? key }]),
    };
  }

  evaluate(fn, arg) {
    return this.driver.evaluate(fn, arg);
  }

  problemsSeen() {
    return [];
  }

  async setViewport({ width, height }) {
    await this.driver.setWindowRect({ ...windowCorner, width, height: height + toolbarHeight });
    await this.evaluate(({ w, h }) => new Promise((done) => {
      const check = () => (window.innerWidth === w && window.innerHeight === h
        ? done(true) : setTimeout(check, 20));
      check();
    }), { w: width, h: height });
  }

  // Finds where the page lies on the screen: the X pointer moved to two screen points, the page
  // tells where it saw them.
  async measurePlace() {
    const seen = [];
    for (const point of [{ x: 300, y: 300 }, { x: 400, y: 380 }]) {
      const at = { x: windowCorner.x * this.scale + point.x,
                   y: (windowCorner.y + toolbarHeight) * this.scale + point.y };
      const before = await this.evaluate(inputCountWatched);
      xdotool('mousemove', at.x, at.y);
      const client = await this.waitForInput(before);
      seen.push({ at, client });
    }
    this.place = {
      x: seen[0].at.x - seen[0].client.x * this.scale,
      y: seen[0].at.y - seen[0].client.y * this.scale,
    };
    this.pointer = seen[1].at;
  }

  async waitForInput(before) {
    for (let attempt = 0; attempt < 200; ++attempt) {
      const input = await this.evaluate(() => window.avlInput);
      if (input.count > before) return input;
      await new Promise((done) => setTimeout(done, 10));
    }
    throw new Error('the page saw no pointer event for the X input');
  }

  inViewport(x, y) {
    return this.evaluate(({ px, py }) => px >= 0 && py >= 0 && px < window.innerWidth &&
                                         py < window.innerHeight, { px: x, py: y });
  }

  async pointerTo(x, y) {
    const at = { x: Math.round(this.place.x + x * this.scale),
                 y: Math.round(this.place.y + y * this.scale) };
    if (this.pointer && at.x === this.pointer.x && at.y === this.pointer.y) return;
    // Outside the page nothing reaches it, unless a button is held.
    const heard = [...this.buttonsHeld.values()].some((held) => held) ||
        await this.inViewport(x, y);
    const before = await this.evaluate(inputCountWatched);
    xdotool('mousemove', at.x, at.y);
    this.pointer = at;
    if (heard) await this.waitForInput(before);
    else await this.settle();
  }

  async button(action, button) {
    const before = await this.evaluate(inputCountWatched);
    xdotool(action, xButtons[button]);
    this.buttonsHeld.set(button, action === 'mousedown');
    await this.waitForInput(before);
  }

  // Two frames of the page, for input that the page may not hear of.
  settle() {
    return this.evaluate(() => new Promise((done) => {
      requestAnimationFrame(() => requestAnimationFrame(() => done(true)));
    }));
  }

  // Another window comes to the front, so the board's page really loses the focus. A window
  // that WebDriver opens does not take the focus by itself: the window manager is asked to
  // activate it.
  async blur() {
    const board = await this.driver.send('GET', '/window');
    const boardWindow = xdotool('getactivewindow');
    const { handle } = await this.driver.send('POST', '/window/new', { type: 'window' });
    let other = null;
    for (let attempt = 0; attempt < 100 && !other; ++attempt) {
      other = xdotool('search', '--onlyvisible', '--class', 'MiniBrowser').split('\n')
        .find((window) => window && window !== boardWindow);
      if (!other) await new Promise((done) => setTimeout(done, 20));
    }
    if (!other) throw new Error('the second window did not show');
    xdotool('windowactivate', '--sync', other);
    await this.evaluate(() => new Promise((done) => {
      const check = () => (document.hasFocus() ? setTimeout(check, 20) : done(true));
      check();
    }));
    await this.driver.send('POST', '/window', { handle });
    await this.driver.send('DELETE', '/window');
    await this.driver.send('POST', '/window', { handle: board });
    xdotool('windowactivate', '--sync', boardWindow);
  }

  async screenshot(path) {
    writeFileSync(path, await this.driver.screenshot());
  }

  // The X clipboard as another program sees it: WebKit lets a page reach the clipboard only
  // from the user's own input. Text put there by xclip (which keeps serving it until another
  // program takes the clipboard, or the display ends)...
  putClipboardText(text) {
    const run = spawnSync('xclip', ['-selection', 'clipboard', '-i'],
                          { input: text, stdio: ['pipe', 'ignore', 'ignore'] });
    if (run.error) throw run.error;
    if (run.status !== 0) throw new Error('xclip could not fill the clipboard');
  }

  // ... and what is there read back: its types by their web names, the text, the drawing, and
  // the PNG file in base64.
  readClipboard() {
    const read = (type, encoding = 'utf8') => {
      const run = spawnSync('xclip', ['-selection', 'clipboard', '-o', '-t', type], { encoding });
      return run.status === 0 ? run.stdout : null;
    };
    const targets = (read('TARGETS') ?? '').split('\n');
    const types = ['text/plain', 'image/png', 'image/svg+xml'].filter((type) => targets.includes(type));
    const text = read('UTF8_STRING');
    if (text !== null && !types.includes('text/plain')) types.push('text/plain');
    return {
      types: types.sort(),
      text,
      svg: types.includes('image/svg+xml') ? read('image/svg+xml') : null,
      png: types.includes('image/png') ? read('image/png', 'buffer').toString('base64') : null,
    };
  }

  // A button a scenario left held is let go, so that the next window starts with none.
  async close() {
    for (const [button, held] of this.buttonsHeld) {
      if (held) xdotool('mouseup', xButtons[button]);
    }
    await this.driver.end();
  }
}

export const webkit = {
  name: 'webkit',
  lacks: {
    touch: 'WebKitGTK has no touch events',
    pen: 'WebKitGTK\'s WebDriver sends no pen input',
    pixelRatioChange: 'its pixel ratio is GDK_SCALE\'s, fixed when MiniBrowser starts',
    initScript: 'WebKitWebDriver runs no script of its own before the page\'s',
    fractionalScale: 'GDK_SCALE takes whole numbers only (GDK_DPI_SCALE scales text, not the ' +
                     'pixel ratio)',
    accessibilityTree: 'WebKitGTK\'s WebDriver gives no accessibility tree',
  },
  drivers: new Map(),

  async start() {
    if (!process.env.DISPLAY) {
      throw new Error('WebKitGTK needs an X display: run under tests/xvfb/run-under-xvfb.sh');
    }
  },

  async driverFor(scale, reducedMotion) {
    const key = `${scale}${reducedMotion ? ', reduced motion' : ''}`;
    if (!this.drivers.has(key)) this.drivers.set(key, await startDriver(scale, { reducedMotion }));
    return this.drivers.get(key);
  },

  async stop() {
    for (const { child } of this.drivers.values()) child.kill();
    this.drivers.clear();
  },

  async open({ viewport = { width: 900, height: 700 }, deviceScaleFactor = 1, touch = false,
               mobile = false, reducedMotion = false, ...options } = {}) {
    if (touch || mobile) throw new Error('WebKitGTK has no touch events');
    const { server } = await this.driverFor(deviceScaleFactor, reducedMotion);
    const driver = await WebDriverSession.start(server, {
      alwaysMatch: {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
      },
    });
    const session = new WebKitSession(driver, deviceScaleFactor);
    try {
      await driver.setWindowRect({ ...windowCorner, ...viewport,
                                   height: viewport.height + toolbarHeight });
      await options.beforeOpening?.(session);
      await driver.navigate(options.url ?? pageUrl(options.query));
      const boardPage = await new BoardPage(this, session).ready(options);
      await session.setViewport(viewport);
      // A host page's frame is measured in the frame (support/course-host.mjs).
      if (options.framed) return boardPage;
      await session.measurePlace();
      if (!options.boardless) await boardPage.measureBoard();
      return boardPage;
    } catch (error) {
      await driver.end().catch(() => {});
      throw error;
    }
  },
};
