// SPDX-License-Identifier: GPL-3.0-or-later

// A clock for the page that stands still until the test moves it, the same in every engine: the
// page's performance.now, setTimeout and clearTimeout are replaced in the opened page, before
// the test's first input. runFor(ms) moves the clock on, running each timer that falls due on
// the way at its own time, in order.

// Runs in the page.
export function installClock(start) {
  if (window.avlClock) return;
  let now = start;
  let nextId = 1;
  const timers = new Map();  // id -> { at, run }
  performance.now = () => now;
  window.setTimeout = (callback, wait = 0, ...args) => {
    const id = nextId++;
    timers.set(id, { at: now + Math.max(0, Number(wait) || 0), run: () => callback(...args) });
    return id;
  };
  window.clearTimeout = (id) => {
    timers.delete(id);
  };
  window.avlClock = {
    runFor(ms) {
      const end = now + ms;
      for (;;) {
        let due = null;
        for (const [id, timer] of timers) {
          if (timer.at <= end && (!due || timer.at < due.timer.at)) due = { id, timer };
        }
        if (!due) break;
        timers.delete(due.id);
        now = due.timer.at;
        due.timer.run();
      }
      now = end;
    },
  };
}

// The clock of an opened page, through the engine's evaluate.
export class PageClock {
  constructor(evaluate) {
    this.evaluate = evaluate;
  }

  async install() {
    await this.evaluate(installClock, 10_000);
  }

  async runFor(ms) {
    await this.evaluate((wait) => window.avlClock.runFor(wait), ms);
  }
}
