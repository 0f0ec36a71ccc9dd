// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the course code's budgets, under node (the page runs the same code):
// - building the default lesson's package around the built page: the page's own bytes put
//   together again from its template and parts (fill and UTF-8 encoding; reading the parts from
//   the document is a few element lookups in the page), the manifest, the CRC-32 and the zip
//   (budget: under 100 ms in the page);
// - a commit's own cost: what the SCORM runtime does after a check (reading the lesson's state,
//   writing what changed, committing), once against a platform that only accepts, which is the
//   page's own cost, and once against scorm-again, which adds a platform's checks of each value
//   (budget: under 1 ms).
//
// Usage: node bench/web/package-figures.mjs   (needs the page: scripts/web.sh; and npm ci)
// Environment: AVL_PACKAGES (50), AVL_COMMITS (2000).

import { readFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';

import { Scorm12API } from 'scorm-again/scorm12';

import { fillPage, readPageParts } from '../../src/web/page/page-source.js';
import { buildPackage } from '../../src/web/page/scorm-package.js';
import { ScormRuntime } from '../../src/web/page/scorm-runtime.js';
import { pageDocument } from '../../tests/web/scorm/support/page-document.mjs';
import { WindowStandIn } from '../../tests/web/scorm/support/window-stand-in.mjs';

const packages = Number(process.env.AVL_PACKAGES ?? 50);
const commits = Number(process.env.AVL_COMMITS ?? 2000);
const defaultLesson = 'tasks=4.1,4.2,4.3.1,4.3.2,4.3.3,5.1,5.2,5.3.1,5.3.2,5.3.3;tries=3';

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return `median ${at(0.5).toFixed(3)} ms, 99th percentile ${at(0.99).toFixed(3)} ms, ` +
         `most ${sorted.at(-1).toFixed(3)} ms (${sorted.length} runs)`;
}

function timed(runs, work) {
  const times = [];
  for (let n = 0; n < runs; ++n) {
    const start = performance.now();
    work(n);
    times.push(performance.now() - start);
  }
  return times;
}

// --- the package ---
const pageFile = new URL('../../build/web/avl-board.html', import.meta.url);
const page = readFileSync(pageFile);
const template = readFileSync(new URL('../../src/web/page/page.html', import.meta.url), 'utf8');
const parts = readPageParts(pageDocument(page.toString('utf8')));
console.log(`the page: ${page.length} bytes`);

const ownBytes = () => new TextEncoder().encode(fillPage(template, parts));
const buildOne = (version) => buildPackage({ lessonText: defaultLesson, title: '', mastery: 80,
                                             version, pageBytes: ownBytes() }).bytes;
timed(10, () => buildOne('2004'));  // warm up
console.log(`the page's own bytes (fill and encode): ${summary(timed(packages, ownBytes))}`);
for (const version of ['1.2', '2004']) {
  const times = timed(packages, () => buildOne(version));
  console.log(`the SCORM ${version} package, own bytes included (${buildOne(version).length} ` +
              `bytes): ${summary(times)} (budget: under 100 ms in the page)`);
}

// --- a commit ---
// A lesson of ten tasks in the middle of its run: four done, the fifth checked again and again
// with another code each time, so that every commit writes the response, the result, the
// progress and the score.
function lessonInTheMiddle() {
  const code = (n) => `avl1.${String(n).padStart(137, 'A')}`;
  const tasks = Array.from({ length: 10 }, (_, n) => ({
    title: `Fall ${n}`, tries: 1, solved: n < 4, solutionShown: false, credit: n < 4 ? 0.5 : 0,
    lastCode: n <= 4 ? code(n) : '', checked: n <= 4 }));
  let listener = () => {};
  let round = 0;
  return {
    text: defaultLesson, title: '', mastery: 80,
    progress: () => `avlp1.${'x'.repeat(1200)}${round}`,
    restore: () => '',
    state: () => ({ current: 4, finished: false, score: 20 + (round % 2), tasks }),
    onChange: (fn) => { listener = fn; },
    setReadOnly() {}, announce(text) { throw new Error(text); }, scorm12Refusal: () => '',
    check() {
      round += 1;
      tasks[4].lastCode = code(1000 + round);
      tasks[4].credit = round % 2 ? 0.25 : 0;
      listener('check');
    },
  };
}

const accepting = { LMSInitialize: () => 'true', LMSFinish: () => 'true', LMSCommit: () => 'true',
                    LMSGetValue: () => '', LMSSetValue: () => 'true', LMSGetLastError: () => '0',
                    LMSGetErrorString: () => '' };
for (const [platform, api] of [['a platform that only accepts', accepting],
                               ['scorm-again', new Scorm12API({ logLevel: 5, autocommit: false })]]) {
  const lmsWindow = new WindowStandIn();
  lmsWindow.API = api;
  const runtime = ScormRuntime.connect(new WindowStandIn({ parent: lmsWindow }),
                                       { tr: (german) => german });
  const lesson = lessonInTheMiddle();
  runtime.attach(lesson);
  timed(200, () => lesson.check());  // warm up
  console.log(`a commit after a check, against ${platform}: ${summary(timed(commits, () => lesson.check()))} ` +
              '(budget: under 1 ms)');
}
