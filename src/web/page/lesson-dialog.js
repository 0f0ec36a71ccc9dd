// SPDX-License-Identifier: GPL-3.0-or-later

// "Lektion vorbereiten": the lecturer's dialog that makes a lesson for the students, from the
// cases the core allows as tasks and from boards laid out by hand, with the tries, the mastery
// score and a title. It gives the lesson as a link to this page (?lesson=) and as a course
// package for a learning platform, SCORM 1.2 or 2004, which the page writes around its own file.
// The core reads every lesson the dialog composes: its canonical text, why it cannot be read, why
// it gets no SCORM 1.2 package; the dialog only puts the fields together.
//
// A modal <dialog>: Tab stays within it, Esc closes it, and the focus goes back to the control
// that opened it.

import { buildPackage, packageFileName } from './scorm-package.js';

let dialogIdsMade = 0;
// An id of its own for an element of the dialog, for labels and descriptions.
function dialogId(name) {
  dialogIdsMade += 1;
  return `lesson-dialog-${name}-${dialogIdsMade}`;
}

function dialogElement(tag, properties = {}, children = []) {
  const made = document.createElement(tag);
  Object.assign(made, properties);
  made.append(...children);
  return made;
}

// A text field with its label, in a paragraph of its own.
function labelledField(label, properties) {
  const input = dialogElement('input', { id: dialogId('field'), ...properties });
  const row = dialogElement('p', { className: 'lesson-dialog-row' },
                      [dialogElement('label', { htmlFor: input.id, textContent: label }), input]);
  return { row, input };
}

// The page's address with ?lesson= set to the lesson's text; the rest of the query stays, the
// fragment (the board's code) goes. The lesson's separators stay readable in the link: its text
// never holds what would end or cut a query's part (& # + %).
export function lessonLink(address, text) {
  const url = new URL(address);
  const parts = url.search.replace(/^\?/, '').split('&')
    .filter((part) => part !== '' && !part.startsWith('lesson='));
  parts.push(`lesson=${encodeURI(text)}`);
  url.search = `?${parts.join('&')}`;
  url.hash = '';
  return url.href;
}

// The lesson's text from the dialog's fields, for the core to read: a task a case's number or a
// layout code with its title in parentheses; an empty field is left out.
export function composeLesson({ title, tasks, tries, mastery }) {
  const written = tasks.map(({ number, code, title: taskTitle }) => {
    if (number) return number;
    return taskTitle ? `${code}(${taskTitle})` : code;
  });
  const parts = [];
  if (title) parts.push(`title=${title}`);
  parts.push(`tasks=${written.join(',')}`);
  if (tries) parts.push(`tries=${tries}`);
  if (mastery) parts.push(`mastery=${mastery}`);
  return parts.join(';');
}

export class LessonDialog {
  // board: the board (tr, taskCases, lessonDraft, layoutCode, layoutCodeProblem); ownPage():
  // the bytes of the page's own file; address(): the page's address now.
  constructor({ board, ownPage, address = () => window.location.href }) {
    this.board = board;
    this.ownPage = ownPage;
    this.address = address;
    this.opener = null;
    // The boards added as tasks: [{ code, title }].
    this.boardTasks = [];
    this.draft = { text: '', problem: '', scorm12Refusal: '' };
    const tr = (german) => board.tr(german);

    const heading = dialogElement('h2', { id: dialogId('heading'), textContent: tr('Lektion vorbereiten') });
    this.dialog = dialogElement('dialog', { id: 'lesson-dialog', className: 'lesson-dialog' });
    this.dialog.setAttribute('aria-labelledby', heading.id);

    const title = labelledField(tr('Titel der Lektion'), { type: 'text', autocomplete: 'off' });
    this.titleField = title.input;

    // The cases as checkboxes, in the menu's order.
    this.caseBoxes = board.taskCases().map(({ number, caption }) => {
      const box = dialogElement('input', { type: 'checkbox', id: dialogId('case'), value: number });
      return { number, box,
               row: dialogElement('li', {}, [box, dialogElement('label', { htmlFor: box.id,
                                                                textContent: caption })]) };
    });
    const cases = dialogElement('fieldset', { className: 'lesson-dialog-cases' }, [
      dialogElement('legend', { textContent: tr('Fälle als Aufgaben') }),
      dialogElement('ul', {}, this.caseBoxes.map(({ row }) => row)),
    ]);

    // The board as it lies, with a title of its own.
    const boardTitle = labelledField(tr('Titel der Aufgabe'), { type: 'text', autocomplete: 'off' });
    this.boardTitleField = boardTitle.input;
    const addBoard = dialogElement('button', { type: 'button', id: 'lesson-dialog-add-board',
                                         textContent: tr('Das Brett, wie es liegt, hinzufügen') });
    addBoard.addEventListener('click', () => this.addBoardTask());
    this.boardList = dialogElement('ul', { className: 'lesson-dialog-boards' });
    this.boardNote = dialogElement('p', { className: 'lesson-dialog-note', id: dialogId('board-note') });
    const boards = dialogElement('fieldset', { className: 'lesson-dialog-board' }, [
      dialogElement('legend', { textContent: tr('Das Brett als Aufgabe') }),
      boardTitle.row, dialogElement('p', {}, [addBoard]), this.boardNote, this.boardList,
    ]);

    const tries = labelledField(tr('Versuche je Aufgabe'),
                                { type: 'text', inputMode: 'numeric', autocomplete: 'off' });
    this.triesField = tries.input;
    const mastery = labelledField(tr('Punktzahl zum Bestehen (0 bis 100, leer: keine)'),
                                  { type: 'text', inputMode: 'numeric', autocomplete: 'off' });
    this.masteryField = mastery.input;

    // What the core says of the lesson: why it cannot be read, or the link.
    this.problem = dialogElement('p', { className: 'lesson-dialog-problem', id: dialogId('problem') });
    this.problem.setAttribute('role', 'status');
    const link = labelledField(tr('Link zur Lektion'), { type: 'text', readOnly: true });
    this.linkField = link.input;
    this.linkField.addEventListener('focus', () => this.linkField.select());

    this.refusal = dialogElement('p', { className: 'lesson-dialog-note', id: dialogId('refusal') });
    this.download12 = dialogElement('button', { type: 'button', id: 'lesson-dialog-scorm12',
                                          textContent: tr('SCORM-1.2-Paket herunterladen') });
    this.download2004 = dialogElement('button', { type: 'button', id: 'lesson-dialog-scorm2004',
                                            textContent: tr('SCORM-2004-Paket herunterladen') });
    this.download12.setAttribute('aria-describedby', this.refusal.id);
    this.download12.addEventListener('click', () => this.download('1.2'));
    this.download2004.addEventListener('click', () => this.download('2004'));
    const close = dialogElement('button', { type: 'button', id: 'lesson-dialog-close',
                                      textContent: tr('Schließen') });
    close.addEventListener('click', () => this.dialog.close());

    this.dialog.append(heading, title.row, cases, boards, tries.row, mastery.row, this.problem,
                       link.row,
                       dialogElement('p', { className: 'lesson-dialog-buttons' },
                               [this.download12, this.download2004]),
                       this.refusal,
                       dialogElement('p', { className: 'lesson-dialog-buttons' }, [close]));
    this.dialog.addEventListener('input', () => this.update());
    this.dialog.addEventListener('change', () => this.update());
    this.dialog.addEventListener('close', () => this.opener?.focus());
    document.body.append(this.dialog);
    this.update();
  }

  open(opener) {
    this.opener = opener;
    this.boardNote.textContent = '';
    this.update();
    this.dialog.showModal();
    this.titleField.focus();
  }

  isOpen() {
    return this.dialog.open;
  }

  addBoardTask() {
    const code = this.board.layoutCode();
    if (!code) {
      this.boardNote.textContent = this.board.layoutCodeProblem();
      return;
    }
    const task = { code, title: this.boardTitleField.value.trim() };
    this.boardTasks.push(task);
    this.boardTitleField.value = '';
    const shown = task.title || code;
    const remove = dialogElement('button', { type: 'button', textContent: this.board.tr('Entfernen') });
    remove.setAttribute('aria-label',
                        this.board.tr('Aufgabe „{0}“ entfernen').replace('{0}', shown));
    const row = dialogElement('li', {}, [dialogElement('span', { textContent: shown }), ' ', remove]);
    remove.addEventListener('click', () => {
      this.boardTasks.splice(this.boardTasks.indexOf(task), 1);
      row.remove();
      this.boardTitleField.focus();
      this.update();
    });
    this.boardList.append(row);
    this.boardNote.textContent = this.board.tr('Das Brett ist als Aufgabe {0} hinzugefügt.')
      .replace('{0}', String(this.tasks().length));
    this.update();
  }

  tasks() {
    return [...this.caseBoxes.filter(({ box }) => box.checked).map(({ number }) => ({ number })),
            ...this.boardTasks];
  }

  fields() {
    return { title: this.titleField.value.trim(), tasks: this.tasks(),
             tries: this.triesField.value.trim(), mastery: this.masteryField.value.trim() };
  }

  // The lesson as the core reads it, shown: the problem or the link, and which packages there
  // are.
  update() {
    const fields = this.fields();
    this.draft = fields.tasks.length === 0
      ? { text: '', problem: this.board.tr('Wähle mindestens eine Aufgabe.'), scorm12Refusal: '' }
      : this.board.lessonDraft(composeLesson(fields));
    const ready = this.draft.text !== '';
    this.problem.textContent = this.draft.problem;
    this.linkField.value = ready ? lessonLink(this.address(), this.draft.text) : '';
    this.refusal.textContent = this.draft.scorm12Refusal;
    this.download12.setAttribute('aria-disabled', String(!ready || this.draft.scorm12Refusal !== ''));
    this.download2004.setAttribute('aria-disabled', String(!ready));
  }

  // The package of the lesson in one SCORM version, built here and handed to the browser as a
  // download.
  download(version) {
    this.update();
    if (!this.draft.text) return;
    const { title, mastery } = this.fields();
    const { bytes, problem } = buildPackage({
      lessonText: this.draft.text, title, mastery: mastery === '' ? null : Number(mastery),
      version, pageBytes: this.ownPage(), scorm12Refusal: this.draft.scorm12Refusal,
    });
    if (problem) {
      this.refusal.textContent = problem;
      return;
    }
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/zip' }));
    const link = dialogElement('a', { href: url, download: packageFileName(version), hidden: true });
    document.body.append(link);
    link.click();
    link.remove();
    // The browser has taken the bytes once the click's download started.
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
  }
}
