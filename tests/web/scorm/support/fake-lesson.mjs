// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson as the page's course code sees it, played by a test: checks that are right or wrong,
// a solution shown, the next task. It follows the lesson's credit rule (full credit on the first
// try, half on the second, and so on; none once the tries are used up or the solution was shown;
// the score the tasks' credit over all tasks, rounded down) and keeps its progress as a string
// of the same alphabet as the page's: "avlp1." and URL-safe base 64.

const progressPrefix = 'avlp1.';

// A layout code of the longest length a board can have.
export const longestCode = `avl1.${'A'.repeat(137)}`;

export class FakeLesson {
  constructor({ tasks = ['4.1', '4.2', '5.1'], tries = 3, mastery = null, title = '',
                scorm12Refusal = '' } = {}) {
    this.text = `tasks=${tasks.join(',')};tries=${tries}${mastery === null ? '' : `;mastery=${mastery}`}`;
    this.title = title;
    this.mastery = mastery;
    this.tries = tries;
    this.refusal = scorm12Refusal;
    this.current = 0;
    this.tasks = tasks.map((task) => ({ title: `Fall ${task}`, tries: 0, solved: false,
                                        solutionShown: false, credit: 0, lastCode: '',
                                        checked: false }));
    this.listeners = [];
    this.readOnly = false;
    this.announced = [];
    this.restored = [];
  }

  get finished() {
    return this.current >= this.tasks.length;
  }

  // --- what the course code calls ---
  progress() {
    const json = JSON.stringify({ current: this.current, tasks: this.tasks });
    return progressPrefix + Buffer.from(json).toString('base64url');
  }

  restore(text) {
    this.restored.push(text);
    if (!text.startsWith(progressPrefix)) return 'Das ist kein Fortschritt.';
    const { current, tasks } = JSON.parse(Buffer.from(text.slice(progressPrefix.length),
                                                      'base64url').toString());
    if (tasks.length !== this.tasks.length) return 'Der Fortschritt gehört zu einer anderen Lektion.';
    this.current = current;
    this.tasks = tasks;
    return '';
  }

  state() {
    const credit = this.tasks.reduce((sum, task) => sum + task.credit, 0);
    return { current: this.current, finished: this.finished,
             score: Math.floor((credit / this.tasks.length) * 100),
             tasks: this.tasks.map((task) => ({ ...task })) };
  }

  onChange(listener) {
    this.listeners.push(listener);
  }

  setReadOnly(on) {
    this.readOnly = on;
  }

  announce(text) {
    this.announced.push(text);
  }

  scorm12Refusal() {
    return this.refusal;
  }

  // --- what the student does ---
  check(correct, code = `avl1.${correct ? 'Right' : 'Wrong'}${this.current}`) {
    if (this.readOnly || this.finished) return;
    const task = this.tasks[this.current];
    if (task.solved) return;
    task.checked = true;
    task.lastCode = code;
    if (correct) {
      task.solved = true;
      task.credit = task.solutionShown || task.tries >= this.tries ? 0 : 1 / 2 ** task.tries;
    } else {
      task.tries += 1;
    }
    this.changed('check');
  }

  showSolution() {
    if (this.readOnly || this.finished) return;
    this.tasks[this.current].solutionShown = true;
  }

  nextTask() {
    if (this.readOnly || this.finished) return;
    this.current += 1;
    this.changed('task');
  }

  changed(reason) {
    for (const listener of this.listeners) listener(reason);
  }
}
