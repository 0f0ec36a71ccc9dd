// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's panel, outside the board, below the bars: the task's text as the board gives it
// (the summary once the lesson is done: its headline, then a line per task), the caption of
// the solution's step while the solution is shown, a notice where something the student asked
// for could not be done (a lesson in the address that cannot be read, a saved progress that
// cannot be taken up), and its buttons. Every button is a stop of its own for Tab, named by its
// caption; one that can do nothing now stays where it is, greyed (aria-disabled), and those
// that the summary has no use for go. The panel is page text that screen readers read where
// they meet it; what changes is said once, by the board's status area.

function button(id, caption, description) {
  const made = document.createElement('button');
  made.type = 'button';
  made.id = id;
  made.textContent = caption;
  made.title = description;
  return made;
}

export class LessonPanel {
  // texts: the page's texts (Board.pageTexts). actions: { check, showSolution, nextTask,
  // startAgain, copyResult, leave, close }, each run by its button while it is enabled.
  constructor(element, texts, actions) {
    this.element = element;
    element.setAttribute('aria-label', texts.lesson);
    this.text = document.createElement('div');
    this.text.id = 'lesson-text';
    this.caption = document.createElement('p');
    this.caption.id = 'lesson-caption';
    this.caption.hidden = true;
    this.notice = document.createElement('p');
    this.notice.id = 'lesson-notice';
    this.notice.hidden = true;
    const row = document.createElement('div');
    row.className = 'lesson-buttons';
    const command = (id, key, run) => {
      const { label, tooltip, keys } = texts.commands[key];
      const made = button(id, label, tooltip);
      if (keys) made.setAttribute('aria-keyshortcuts', keys);
      made.addEventListener('click', () => {
        if (made.getAttribute('aria-disabled') !== 'true') run();
      });
      row.append(made);
      return made;
    };
    const own = (id, caption, description, run) => {
      const made = button(id, caption, description);
      made.addEventListener('click', run);
      row.append(made);
      return made;
    };
    this.buttons = {
      check: command('lesson-check', 'check', actions.check),
      showSolution: command('lesson-show-solution', 'showSolution', actions.showSolution),
      nextTask: command('lesson-next-task', 'nextTask', actions.nextTask),
      startAgain: command('lesson-start-again', 'startAgain', actions.startAgain),
      copyResult: own('lesson-copy-result', texts.copyResult, texts.copyResultDescription,
                      actions.copyResult),
      leave: own('lesson-leave', texts.leaveLesson, texts.leaveLessonDescription, actions.leave),
      close: own('lesson-close', texts.close, texts.close, actions.close),
    };
    // The words in one column, beside the buttons where there is room, else above them.
    const words = document.createElement('div');
    words.className = 'lesson-words';
    words.append(this.text, this.caption, this.notice);
    element.append(words, row);
    this.shownText = null;
    this.noticeText = '';
    this.layoutKey = 'closed';
  }

  // A notice for the student's eyes (the status area has said it already); '' takes it away.
  setNotice(text) {
    this.noticeText = text;
  }

  // After every call into the board: panel is Board.lessonPanel(), caption the solution's step
  // while it is shown. Whether the panel may have changed its size (the board then fits itself
  // into the space left).
  show(panel, caption) {
    const before = this.layoutKey;
    const open = panel.inLesson || this.noticeText !== '';
    if (this.element.hidden !== !open) this.element.hidden = !open;
    this.layoutKey = open ? this.showOpen(panel, caption) : 'closed';
    return this.layoutKey !== before;
  }

  // What decides the panel's size comes back as one text.
  showOpen(panel, caption) {
    if (panel.text !== this.shownText) this.showText(panel);
    // The caption's line stays while the lesson runs, empty but for the show, so that the board
    // does not move when a show begins or ends.
    if (this.caption.hidden !== !panel.inLesson) this.caption.hidden = !panel.inLesson;
    const step = panel.showing ? caption : '';
    if (this.caption.textContent !== step) this.caption.textContent = step;
    if (this.notice.hidden !== (this.noticeText === '')) this.notice.hidden = this.noticeText === '';
    if (this.notice.textContent !== this.noticeText) this.notice.textContent = this.noticeText;

    const { buttons } = this;
    const during = panel.inLesson && !panel.finished;
    const focused = document.activeElement;
    this.place(buttons.check, during, panel.canCheck);
    this.place(buttons.showSolution, during, panel.canShowSolution);
    this.place(buttons.nextTask, during, panel.canGoOn);
    this.place(buttons.startAgain, panel.inLesson, panel.canStartAgain);
    this.place(buttons.copyResult, panel.inLesson, true);
    this.place(buttons.leave, panel.inLesson, true);
    this.place(buttons.close, !panel.inLesson, true);
    // A button that went away while it had the focus hands it to the first one still there.
    if (focused instanceof HTMLButtonElement && this.element.contains(focused) && focused.hidden) {
      Object.values(buttons).find((other) => !other.hidden)?.focus();
    }
    return [panel.inLesson, panel.finished, panel.text, this.noticeText].join('\n');
  }

  // The task's text as one paragraph; the summary as its headline and a list of its lines.
  showText(panel) {
    this.shownText = panel.text;
    const [first, ...more] = panel.text.split('\n');
    const headline = document.createElement('p');
    headline.textContent = first;
    const parts = [headline];
    if (more.length > 0) {
      const list = document.createElement('ul');
      for (const line of more) {
        const item = document.createElement('li');
        item.textContent = line;
        list.append(item);
      }
      parts.push(list);
    }
    this.text.replaceChildren(...parts);
    this.text.hidden = panel.text === '';
  }

  place(control, shown, enabled) {
    if (control.hidden !== !shown) control.hidden = !shown;
    const disabled = String(!enabled);
    if (control.getAttribute('aria-disabled') !== disabled) {
      control.setAttribute('aria-disabled', disabled);
    }
  }
}
