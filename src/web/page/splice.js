// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson reported to an e-book page that holds the board in a frame and speaks the SPLICE
// messages (window.postMessage): at the start the page asks its host for the progress it keeps
// (SPLICE.getState) and restores it from the answer (SPLICE.getState.response, with the same
// message id); after every check and every new task it sends the score, 0 to 1, and the
// progress string as the state (SPLICE.reportScoreAndState). Only messages from the parent
// window count: any other window may post to the page too. A host that does not speak SPLICE
// never answers, and the page works on as it would alone.

const spliceSubject = 'SPLICE';
let spliceMessages = 0;

function spliceMessageId() {
  spliceMessages += 1;
  return `avl-board-${Date.now().toString(36)}-${spliceMessages}`;
}

export class SpliceLink {
  // The link to the window that holds the page in a frame, or null where the page is no frame.
  static connect(win) {
    let parent = null;
    try {
      parent = win.parent;
    } catch {
      return null;
    }
    return parent && parent !== win ? new SpliceLink(win, parent) : null;
  }

  constructor(win, parent) {
    this.parent = parent;
    this.lesson = null;
    // The host's answer, kept until the lesson is there; whether the student has changed
    // anything since (then a late answer is left alone).
    this.savedState = null;
    this.changed = false;
    this.launchLesson = null;
    this.stateRequest = spliceMessageId();
    win.addEventListener('message', (event) => this.receive(event));
    this.send({ subject: `${spliceSubject}.getState`, message_id: this.stateRequest });
  }

  attach(lesson) {
    this.lesson = lesson;
    lesson.onChange(() => {
      this.changed = true;
      this.send({ subject: `${spliceSubject}.reportScoreAndState`, message_id: spliceMessageId(),
                  score: lesson.state().score / 100, state: lesson.progress() });
    });
    this.restore();
  }

  receive(event) {
    if (event.source !== this.parent) return;
    const data = event.data;
    if (!data || data.subject !== `${spliceSubject}.getState.response` ||
        data.message_id !== this.stateRequest) {
      return;
    }
    this.stateRequest = null;  // one answer counts
    if (typeof data.state === 'string' && data.state !== '') this.savedState = data.state;
    this.restore();
  }

  restore() {
    if (!this.lesson || this.savedState === null || this.changed) return;
    const problem = this.lesson.restore(this.savedState);
    this.savedState = null;
    if (problem) this.lesson.announce(problem);
  }

  send(message) {
    try {
      this.parent.postMessage(message, '*');
    } catch {
      // A host that went away hears nothing.
    }
  }
}
