// SPDX-License-Identifier: GPL-3.0-or-later

// Each lesson's progress kept in the browser (localStorage), one entry per lesson under its
// canonical text, so that reloading or reopening the page resumes where the student was. The
// storage may be refused: a sandboxed frame, a page from disk in some browsers or the user's
// settings make even reading window.localStorage throw. Then nothing is kept and the page works
// on as before: every access is guarded.

const keyPrefix = 'avl-board.lesson.';

export class ProgressStore {
  constructor(win = window) {
    this.win = win;
  }

  storage() {
    try {
      return this.win.localStorage ?? null;
    } catch {
      return null;
    }
  }

  // The progress kept for the lesson, or '' for none (or none to be had).
  load(lessonText) {
    try {
      return this.storage()?.getItem(keyPrefix + lessonText) ?? '';
    } catch {
      return '';
    }
  }

  // Whether the browser kept it.
  save(lessonText, progress) {
    try {
      const storage = this.storage();
      if (!storage) return false;
      storage.setItem(keyPrefix + lessonText, progress);
      return true;
    } catch {
      return false;
    }
  }
}
