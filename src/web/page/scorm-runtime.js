// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson reported to a learning platform through its SCORM API (1.2 or 2004, see
// lms-api.js), in two steps, because the lesson itself comes from the platform:
// - connect, at the page's start: initialize the session and read what the platform says of it:
//   the lesson to launch (the package's launch data), whether the student resumes, whether this
//   is a review, the mastery score it sets, the saved progress;
// - attach, once the page has made the lesson: restore the saved progress, and after every check
//   and every new task write the score, the status, the current task, the progress and one
//   interaction per task, then commit.
// The session ends with the page: a commit when it is hidden, the session finished once when it
// goes away (pagehide; never on unload, which recent platforms' frames forbid). A call the
// platform refuses is said once in the status area; the student works on, and the next commit
// sends again what the platform lacks.
//
// What a lesson looks like from here (the page's lesson):
//   text, title, mastery (0..100 or null), progress(), restore(text) ('' or why not),
//   state() { current, finished, score (0..100), tasks: [{ title, tries, solved, solutionShown,
//             credit (0..1), lastCode, checked }] },
//   onChange(fn(reason)), setReadOnly(on), announce(text), scorm12Refusal().

import { findLmsApi } from './lms-api.js';

// What differs between the two versions: the calls' names, the data model's elements, its
// words and its limits. An element is written only where the value changed since it was last
// accepted.
const scormDialects = {
  '1.2': {
    calls: { initialize: 'LMSInitialize', finish: 'LMSFinish', commit: 'LMSCommit',
             get: 'LMSGetValue', set: 'LMSSetValue', lastError: 'LMSGetLastError',
             errorString: 'LMSGetErrorString' },
    launchData: 'cmi.launch_data',
    entry: 'cmi.core.entry',
    mode: 'cmi.core.lesson_mode',
    credit: 'cmi.core.credit',
    suspendData: 'cmi.suspend_data',
    longestSuspendData: 4096,
    // The response to a performance is at most 255 characters; a layout code is shorter.
    response: (code) => (code.length <= 255 ? code : null),
    responseElement: 'student_response',
    wrong: 'wrong',
    // Errors that say the platform does not keep an element: it is left alone from then on.
    notKept: ['401'],
    // The mastery as a share of the full score, where the platform sets one (0 to 100 here).
    platformMastery: (get) => share(get('cmi.student_data.mastery_score'), 100),
    report: ({ score, finished, passed, location, exit }) => [
      ['cmi.core.score.raw', String(score)],
      ['cmi.core.score.min', '0'],
      ['cmi.core.score.max', '100'],
      ['cmi.core.lesson_status', !finished ? 'incomplete'
                                 : passed === null ? 'completed' : passed ? 'passed' : 'failed'],
      ['cmi.core.lesson_location', location],
      ['cmi.core.exit', exit ? 'suspend' : ''],
    ],
  },
  2004: {
    calls: { initialize: 'Initialize', finish: 'Terminate', commit: 'Commit',
             get: 'GetValue', set: 'SetValue', lastError: 'GetLastError',
             errorString: 'GetErrorString' },
    launchData: 'cmi.launch_data',
    entry: 'cmi.entry',
    mode: 'cmi.mode',
    credit: 'cmi.credit',
    suspendData: 'cmi.suspend_data',
    longestSuspendData: 64000,
    // A performance's response is a list of steps; the code is the answer of one step without a
    // name, at most 250 characters.
    response: (code) => (code.length <= 250 ? `[.]${code}` : null),
    responseElement: 'learner_response',
    wrong: 'incorrect',
    notKept: ['401', '402'],
    // -1 to 1 here.
    platformMastery: (get) => share(get('cmi.scaled_passing_score'), 1),
    report: ({ score, finished, passed, location, exit }) => [
      ['cmi.score.scaled', String(score / 100)],
      ['cmi.score.raw', String(score)],
      ['cmi.score.min', '0'],
      ['cmi.score.max', '100'],
      ['cmi.completion_status', finished ? 'completed' : 'incomplete'],
      ['cmi.success_status', !finished || passed === null ? 'unknown' : passed ? 'passed' : 'failed'],
      ['cmi.location', location],
      ['cmi.exit', exit ? 'suspend' : 'normal'],
    ],
  },
};

// A number the platform gave as a share of `whole`, or null where it gave none.
function share(text, whole) {
  if (typeof text !== 'string' || text.trim() === '') return null;
  const value = Number(text);
  return Number.isFinite(value) ? value / whole : null;
}

const succeeded = (result) => result === true || result === 'true';

export class ScormRuntime {
  // The session with the platform around the window, or null where there is none. `tr` gives a
  // message in the board's language from its German text.
  static connect(win, { tr }) {
    const found = findLmsApi(win);
    return found ? new ScormRuntime(win, found, tr) : null;
  }

  constructor(win, { version, api }, tr) {
    this.version = version;
    this.api = api;
    this.dialect = scormDialects[version];
    this.tr = tr;
    this.lesson = null;
    // Each element's value as the platform last accepted it.
    this.written = new Map();
    // Elements the platform does not keep.
    this.notKept = new Set();
    // What went wrong since the last report, and whether the student has been told.
    this.failures = [];
    this.told = false;
    this.finished = false;
    this.initialized = this.call('initialize', '');
    const get = (element) => this.get(element);
    // The lesson the package launches, null where the platform gives none.
    this.launchLesson = get(this.dialect.launchData) || null;
    this.resuming = get(this.dialect.entry) === 'resume';
    this.review = get(this.dialect.mode) === 'review' || get(this.dialect.credit) === 'no-credit';
    this.platformMastery = this.dialect.platformMastery(get);
    this.savedProgress = get(this.dialect.suspendData);
    // The interactions a session before this one began: their ids and types stand.
    this.interactionsBegun = Number.parseInt(get('cmi.interactions._count'), 10) || 0;

    const doc = win.document;
    doc?.addEventListener('visibilitychange', () => {
      if (doc.visibilityState === 'hidden') this.save();
    });
    win.addEventListener('pagehide', () => this.finish());
  }

  // The page's lesson, once it is made from the launched one (or the default lesson).
  attach(lesson) {
    this.lesson = lesson;
    if (this.review) lesson.setReadOnly(true);
    if ((this.resuming || this.review) && this.savedProgress) {
      const problem = lesson.restore(this.savedProgress);
      if (problem) lesson.announce(problem);
    }
    lesson.onChange(() => this.save());
    this.save();
  }

  // Writes what changed and commits. A review writes nothing.
  save() {
    if (this.finished || !this.lesson) return;
    if (!this.review) {
      if (!this.initialized) this.initialized = this.call('initialize', '');
      if (this.initialized) {
        this.write();
        if (!this.call('commit', '')) this.written.clear();
      }
    }
    this.tell();
  }

  // Saves, and ends the session, once.
  finish() {
    if (this.finished) return;
    this.save();
    this.finished = true;
    if (this.initialized) this.call('finish', '');
  }

  write() {
    const state = this.lesson.state();
    const mastery = this.platformMastery ?? (this.lesson.mastery === null ? null
                                                                         : this.lesson.mastery / 100);
    const taskCount = state.tasks.length;
    for (const [element, value] of this.dialect.report({
      score: state.score,
      finished: state.finished,
      passed: mastery === null ? null : state.score / 100 >= mastery,
      location: String(Math.min(state.current, taskCount - 1) + 1),
      exit: !state.finished,
    })) {
      this.put(element, value);
    }
    const progress = this.lesson.progress();
    if (progress.length <= this.dialect.longestSuspendData) {
      this.put(this.dialect.suspendData, progress);
    } else {
      this.failures.push(`${this.dialect.suspendData}: ${progress.length} > ` +
                         `${this.dialect.longestSuspendData}`);
    }
    this.writeInteractions(state);
  }

  // One interaction per task from the first on, up to the last task that was checked or is done:
  // the task's number as its id, a performance, the last layout code checked as the response,
  // and correct where the task earned credit.
  writeInteractions(state) {
    for (const [index, task] of state.tasks.entries()) {
      if (!(index < state.current || task.checked || task.solutionShown)) break;
      const prefix = `cmi.interactions.${index}.`;
      if (index >= this.interactionsBegun) {
        if (!this.put(`${prefix}id`, `task-${index + 1}`) || !this.put(`${prefix}type`, 'performance')) {
          break;
        }
        if (this.version === '2004') this.put(`${prefix}description`, task.title);
        this.interactionsBegun = index + 1;
      }
      const response = task.lastCode ? this.dialect.response(task.lastCode) : null;
      if (response !== null) this.put(`${prefix}${this.dialect.responseElement}`, response);
      this.put(`${prefix}result`, task.credit > 0 ? 'correct' : this.dialect.wrong);
    }
  }

  // Sets an element where its value changed; whether the platform holds the value now.
  put(element, value) {
    if (this.written.get(element) === value) return true;
    if (this.notKept.has(element)) return false;
    const accepted = succeeded(this.api[this.dialect.calls.set](element, value));
    const code = String(this.api[this.dialect.calls.lastError]());
    if (accepted && code === '0') {
      this.written.set(element, value);
      return true;
    }
    if (this.dialect.notKept.includes(code)) this.notKept.add(element);
    else this.failures.push(this.describe(element, code));
    return false;
  }

  get(element) {
    const value = this.api[this.dialect.calls.get](element);
    return typeof value === 'string' ? value : String(value ?? '');
  }

  // A call without an element (initialize, commit, finish); whether it succeeded.
  call(name, argument) {
    const accepted = succeeded(this.api[this.dialect.calls[name]](argument));
    const code = String(this.api[this.dialect.calls.lastError]());
    if (accepted && code === '0') return true;
    this.failures.push(this.describe(this.dialect.calls[name], code));
    return false;
  }

  describe(what, code) {
    const text = this.api[this.dialect.calls.errorString]?.(code);
    return text ? `${what}: ${code} ${text}` : `${what}: ${code}`;
  }

  // The first failure of a run of failed reports is said in the status area; a report without
  // one ends the run.
  tell() {
    if (this.failures.length === 0) {
      this.told = false;
      return;
    }
    if (!this.told && this.lesson) {
      this.lesson.announce(this.tr('Die Lernplattform hat den Stand nicht angenommen ({0}). Die ' +
                                   'Arbeit geht weiter; der Stand wird mit der nächsten ' +
                                   'Änderung erneut gesendet.').replace('{0}', this.failures[0]));
      this.told = true;
    }
    this.failures = [];
  }
}
