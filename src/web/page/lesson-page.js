// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson in the page: started by a link's ?lesson=TEXT or by the toolbar's "Üben" (the
// default lesson), its panel beside the bars, its progress kept in the browser after every
// change, and left again for the free board.
//
// Where the progress comes from: the browser's own store, under the lesson's canonical text
// (a course's platform, where there is one, restores its own over it through the lesson's
// facade). A kept progress that cannot be taken up is left as it is, and nothing is kept over
// it, until the student starts again. The address holds the lesson and, as always, the board's
// code, but never the progress: a link copied from anyone's address bar starts afresh.

import { LessonFacade } from './lesson-facade.js';
import { LessonPanel } from './lesson-panel.js';
import { ProgressStore } from './lesson-store.js';
import { PageTools } from './page-tools.js';

// The address's ?lesson=, or null.
function lessonInAddress() {
  return new URLSearchParams(window.location.search).get('lesson');
}

// The page's address with ?lesson= set to the lesson's text, or taken out (null); the rest of
// the query and the fragment stay. The lesson's separators (; , = ( ) :) stay readable: a
// lesson's text never holds what would end or cut a query's part (& # + %).
function writeLessonInAddress(text) {
  const address = new URL(window.location.href);
  const parts = address.search.replace(/^\?/, '').split('&')
    .filter((part) => part !== '' && !part.startsWith('lesson='));
  if (text !== null) parts.push(`lesson=${encodeURI(text)}`);
  address.search = parts.length > 0 ? `?${parts.join('&')}` : '';
  window.history.replaceState(window.history.state, '', address.href);
}

export class LessonPage {
  constructor({ board, texts, pageTools, clipboard, showChanges, store = new ProgressStore() }) {
    this.board = board;
    this.texts = texts;
    this.clipboard = clipboard;
    this.showChanges = showChanges;
    this.store = store;
    // The running lesson's canonical text, and whether its progress is kept in the browser.
    this.lessonText = '';
    this.keepInBrowser = true;
    this.changesKept = null;
    const run = (action) => () => {
      action();
      showChanges();
    };
    this.pageTools = pageTools;
    this.practice = pageTools.addCommand('practice', texts.practice, texts.practiceDescription,
                                         run(() => this.start(board.defaultLessonText(),
                                                              { inAddress: true })));
    this.panel = new LessonPanel(document.getElementById('lesson'), texts, {
      check: run(() => board.check()),
      showSolution: run(() => board.showSolution()),
      nextTask: run(() => board.nextTask()),
      startAgain: run(() => board.startAgain()),
      copyResult: () => this.copyResult(),
      leave: run(() => this.leave()),
      close: run(() => this.panel.setNotice('')),
    });
    // Where the user asked for less motion, a solution's pieces jump from step to step.
    const reduced = matchMedia('(prefers-reduced-motion: reduce)');
    board.setReducedMotion(reduced.matches);
    reduced.addEventListener?.('change', (event) => board.setReducedMotion(event.matches));
  }

  // At the page's start: the lesson the address names. Whether the board the address's fragment
  // holds belongs to it: only where the lesson resumed the progress kept in this browser, so a
  // link copied from another student's address bar starts at the first task.
  openFromAddress() {
    const text = lessonInAddress();
    if (text === null) return true;
    return this.start(text, { inAddress: false }) === 'resumed';
  }

  // Starts a lesson from its text with the progress this browser kept of it: 'resumed',
  // 'started', or 'refused' for a text that cannot be read (then the free board stays, and the
  // status area and the panel's notice say why). inAddress: the address takes the lesson's text.
  start(text, { inAddress = false, keepInBrowser = true } = {}) {
    const canonical = this.board.lessonTextOf(text);
    if (!canonical) {
      const problem = this.texts.lessonRefused.replace('{0}', this.board.startLesson(text));
      this.board.announce(problem);
      this.panel.setNotice(problem);
      return 'refused';
    }
    const kept = keepInBrowser ? this.store.load(canonical) : '';
    this.board.startLesson(canonical, kept);
    this.lessonText = canonical;
    this.keepInBrowser = keepInBrowser;
    // A lesson started afresh is kept at once, so that a reload before the first check still
    // finds it (and the board the student laid out meanwhile).
    this.changesKept = kept ? this.board.progressChanges() : null;
    const refused = this.board.savedProgressRefused();
    this.panel.setNotice(refused ? this.board.status().text : '');
    if (inAddress) writeLessonInAddress(canonical);
    return kept && !refused ? 'resumed' : 'started';
  }

  // Back to the free board; the progress stays where it was kept.
  leave() {
    this.board.leaveLesson();
    this.lessonText = '';
    this.panel.setNotice('');
    writeLessonInAddress(null);
    PageTools.setEnabled(this.practice, true);
    this.pageTools.focusButton(this.practice);
  }

  // The running lesson for a course's attach() (see lesson-facade.js), following the board.
  facade(followers) {
    const facade = new LessonFacade(this.board, this.showChanges);
    followers.push(facade);
    return facade;
  }

  copyResult() {
    this.clipboard.writeText(this.board.progressText()).then((written) => {
      if (written) this.clipboard.announce(this.texts.resultCopied);
    });
  }

  // After every call into the board: the progress kept whenever it changed, unless a kept one
  // could not be taken up; the panel and the toolbar's "Üben" as the board says. Whether the
  // panel may have changed its size.
  show() {
    const inLesson = this.board.inLesson();
    if (inLesson && this.keepInBrowser) {
      const changes = this.board.progressChanges();
      if (changes !== this.changesKept && !this.board.savedProgressRefused()) {
        this.changesKept = changes;
        this.store.save(this.lessonText, this.board.progressText());
      }
      if (this.panel.noticeText && !this.board.savedProgressRefused()) this.panel.setNotice('');
    }
    PageTools.setEnabled(this.practice, !inLesson);
    const panel = this.board.lessonPanel();
    return this.panel.show(panel, panel.showing ? this.board.status().text : '');
  }
}
