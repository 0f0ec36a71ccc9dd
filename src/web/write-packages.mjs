// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a lesson's two course packages beside the page, with the same code the page uses:
// avl-board-scorm12.zip and avl-board-scorm2004.zip. The build writes the default lesson's.
//
// Usage: node write-packages.mjs --page avl-board.html --lesson TEXT [--title TITLE]
//                                [--mastery 0..100] --output-dir DIR
// TEXT is the lesson's canonical text; it must be one whose progress fits SCORM 1.2 (every lesson
// of case tasks does).

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { buildPackage, packageFileName, scormVersions } from './page/scorm-package.js';

const { values } = parseArgs({
  options: {
    page: { type: 'string' },
    lesson: { type: 'string' },
    title: { type: 'string', default: '' },
    mastery: { type: 'string' },
    'output-dir': { type: 'string' },
  },
});
for (const needed of ['page', 'lesson', 'output-dir']) {
  if (!values[needed]) throw new Error(`missing --${needed}`);
}
const pageBytes = readFileSync(values.page);
const mastery = values.mastery === undefined ? null : Number(values.mastery);
for (const version of scormVersions) {
  const { bytes, problem } = buildPackage({ lessonText: values.lesson, title: values.title,
                                            mastery, version, pageBytes });
  if (problem) throw new Error(problem);
  const file = join(values['output-dir'], packageFileName(version));
  writeFileSync(file, bytes);
  console.log(`${file}: ${bytes.length} bytes`);
}
