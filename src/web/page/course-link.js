// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page's lesson is reported: to a learning platform's SCORM API (scorm-runtime.js),
// else to an e-book page around the frame (splice.js), else nowhere, and the page runs alone.
// Each gives the lesson the platform launched (null: the page's own) and takes the lesson once
// the page has made it:
//   const course = connectCourse(window, { tr: (german) => board.tr(german) });
//   ... make the lesson from course.launchLesson ?? the default lesson ...
//   course.attach(lesson);

import { ScormRuntime } from './scorm-runtime.js';
import { SpliceLink } from './splice.js';

const noCourse = { kind: 'none', launchLesson: null, attach() {} };

export function connectCourse(win, { tr }) {
  const scorm = ScormRuntime.connect(win, { tr });
  if (scorm) return Object.assign(scorm, { kind: `scorm-${scorm.version}` });
  const splice = SpliceLink.connect(win);
  if (splice) return Object.assign(splice, { kind: 'splice' });
  return noCourse;
}
