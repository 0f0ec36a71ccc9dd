// SPDX-License-Identifier: GPL-3.0-or-later

// The page and courses. Where a learning platform (a SCORM API) holds the page, the lesson the
// platform launched (the default lesson where it launched none) starts on the board, and the
// platform follows it: it restores the student's progress and reports every check and every new
// task. An e-book page (SPLICE) names its lesson in the frame's link (?lesson=): where one runs,
// the host follows it the same way; where none runs, or the page runs alone, the toolbar offers
// the lecturer's "Lektion vorbereiten" (lesson-dialog.js) instead.
//
// lessons: the page's lessons, { start(text, { inAddress, keepInBrowser }) -> 'resumed' |
// 'started' | 'refused', facade(followers) -> the running lesson (lesson-facade.js) }, null
// where the page has none; board.inLesson() and board.defaultLessonText() come with them. A
// platform keeps the progress itself: the browser's store is left out. fitBoard() fits the board
// into the room the bars leave, once they have changed (a lesson's panel, the toolbar's button),
// and shows what changed.

import { connectCourse } from './course-link.js';
import { LessonDialog } from './lesson-dialog.js';
import { ownPageBytes } from './own-page.js';

// Whom the page's lesson is reported to: 'none', 'scorm-1.2', 'scorm-2004' or 'splice'.
export function startCourse(win, { board, lessons, followers, fitBoard }) {
  const course = connectCourse(win, { tr: (german) => board.tr(german) });
  if (course.kind === 'none' || !lessons) return 'none';
  if (course.kind === 'splice') {
    if (!board.inLesson()) return 'none';
  } else {
    const own = { inAddress: false, keepInBrowser: false };
    // A launch text the page cannot read is said in the status area; the student still gets a
    // lesson to report.
    if (!course.launchLesson || lessons.start(course.launchLesson, own) === 'refused') {
      lessons.start(board.defaultLessonText(), own);
    }
  }
  course.attach(lessons.facade(followers));
  fitBoard();
  return course.kind;
}

// The course's lesson started where there is a course; else the lecturer's dialog in the
// toolbar.
export function attachCourse(win, { board, pageTools, lessons, followers, fitBoard }) {
  const kind = startCourse(win, { board, lessons, followers, fitBoard });
  if (kind !== 'none') return kind;
  const dialog = new LessonDialog({ board, ownPage: () => ownPageBytes(win.document) });
  const button = pageTools.addCommand(
    'prepare-lesson', board.tr('Lektion vorbereiten'),
    board.tr('Stellt eine Lektion aus Fällen und gelegten Brettern zusammen: als Link oder als ' +
             'Paket für eine Lernplattform (SCORM)'),
    () => dialog.open(button));
  button.setAttribute('aria-haspopup', 'dialog');
  // In a narrow window the toolbar wraps onto rows of its own, and how many can change once the
  // page has settled (its controls' captions, the other bar's width): the board is fitted again
  // into the room left whenever the toolbar's height changes.
  const toolbar = pageTools.toolbar;
  let toolbarHeight = toolbar.offsetHeight;
  new ResizeObserver(() => {
    if (toolbar.offsetHeight === toolbarHeight) return;
    toolbarHeight = toolbar.offsetHeight;
    fitBoard();
  }).observe(toolbar);
  fitBoard();
  return kind;
}
