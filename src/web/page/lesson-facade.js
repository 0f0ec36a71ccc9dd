// SPDX-License-Identifier: GPL-3.0-or-later

// The running lesson as the page's course code (course-link.js: a SCORM runtime or a SPLICE
// host) sees it, to be handed to its attach(). Everything it says comes from the board:
//   lesson.text, lesson.title, lesson.mastery (0..100 or null);
//   lesson.progress() -> the progress string;
//   lesson.restore(text) -> '' or why not (nothing changes then);
//   lesson.state() -> { current (from 0), finished, score (0..100), tasks: [{ title, tries,
//                       solved, solutionShown, credit (0..1), lastCode ('' or "avl1..."),
//                       checked }] };
//   lesson.onChange(fn) -> fn('check' | 'task' | 'restart') after every check, every new task
//                          and a restart, whichever control or key made it;
//   lesson.setReadOnly(on); lesson.announce(text); lesson.scorm12Refusal() -> '' or why not.
// It follows the board as one of the page's followers (show() after every call into the
// board). Should the student leave the lesson, it keeps saying what the lesson was when it was
// left.

import { ProgressChange } from './abi-codes.js';

const reasons = new Map([
  [ProgressChange.checked, 'check'],
  [ProgressChange.newTask, 'task'],
  [ProgressChange.startedAgain, 'restart'],
]);

export class LessonFacade {
  // The lesson running now; showChanges() shows what a call into the board changed.
  constructor(board, showChanges) {
    const about = board.lessonAbout();
    if (!about) throw new Error('no lesson runs');
    this.board = board;
    this.showChanges = showChanges;
    this.about = about;
    this.text = about.text;
    this.title = about.title;
    this.mastery = about.mastery;
    this.listeners = [];
    this.changesSeen = board.progressChanges();
    this.lastProgress = board.progressText();
    this.lastState = board.lessonState();
  }

  // Whether the board still runs this lesson.
  running() {
    return this.board.lessonAbout()?.text === this.text;
  }

  progress() {
    if (this.running()) this.lastProgress = this.board.progressText();
    return this.lastProgress;
  }

  state() {
    if (this.running()) this.lastState = this.board.lessonState();
    return this.lastState;
  }

  restore(text) {
    const problem = this.board.restoreProgress(this.text, text);
    if (!problem) this.changesSeen = this.board.progressChanges();
    this.showChanges();
    return problem;
  }

  onChange(listener) {
    this.listeners.push(listener);
  }

  setReadOnly(on) {
    if (this.running()) this.board.setLessonReadOnly(on);
    this.showChanges();
  }

  announce(text) {
    this.board.announce(text);
    this.showChanges();
  }

  scorm12Refusal() {
    return this.about.scorm12Refusal;
  }

  // After every call into the board: a check, a new task or a restart of this lesson is told.
  show() {
    if (!this.running()) return;
    const changes = this.board.progressChanges();
    if (changes === this.changesSeen) return;
    this.changesSeen = changes;
    this.lastProgress = this.board.progressText();
    this.lastState = this.board.lessonState();
    const reason = reasons.get(this.board.lastProgressChange());
    if (!reason) return;
    for (const listener of this.listeners) listener(reason);
  }
}
