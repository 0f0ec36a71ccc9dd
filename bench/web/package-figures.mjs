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
// - the same package built in the page by its dialog, in a browser (see the end).
//
// Usage: node bench/web/package-figures.mjs [chromium] [firefox] [webkit]   (needs the page:
//        scripts/web.sh; and npm ci)
// Environment: AVL_PACKAGES (50), AVL_COMMITS (2000).

import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { performance } from 'node:perf_hooks';

import { Scorm12API } from 'scorm-again/scorm12';

import { fillPage, readPageParts } from '../../src/web/page/page-source.js';
import { buildPackage } from '../../src/web/page/scorm-package.js';
import { ScormRuntime } from '../../src/web/page/scorm-runtime.js';
import { pageDocument } from '../../tests/web/scorm/support/page-document.mjs';
import { WindowStandIn } from '../../tests/web/scorm/support/window-stand-in.mjs';
import { chromium } from '../../tests/web/support/engines/chromium.mjs';
import { firefox } from '../../tests/web/support/engines/firefox.mjs';
import { webkit } from '../../tests/web/support/engines/webkit.mjs';

const packages = Number(process.env.AVL_PACKAGES ?? 50);
const commits = Number(process.env.AVL_COMMITS ?? 2000);
// The default lesson as the core gives it, as the build writes its packages.
const defaultLesson = execFileSync(
  'node', [fileURLToPath(new URL('../../build/web/src/web/avl-default-lesson.js', import.meta.url))],
  { encoding: 'utf8' }).trim();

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

// --- the package in the page ---
// The dialog's download of the default lesson's SCORM 2004 package in a real page, from the
// button's click to the bytes handed to the browser (the page's own bytes read from its document
// and put together, the manifest, the zip, the blob), in each engine named on the command line
// (Chromium where none is; WebKitGTK needs an X display). The browser's download itself is left
// out: the page's link is caught before it starts one.
const engines = { chromium, firefox, webkit };
for (const name of process.argv.slice(2).length > 0 ? process.argv.slice(2) : ['chromium']) {
  const engine = engines[name];
  if (!engine) throw new Error(`no engine ${name}: chromium, firefox or webkit`);
  await engine.start();
  const page = await engine.open({ viewport: { width: 900, height: 700 } });
  try {
    const times = await page.evaluate(({ tasks, runs }) => {
      HTMLAnchorElement.prototype.click = () => {};
      URL.createObjectURL = () => 'blob:caught';
      document.getElementById('prepare-lesson').click();
      for (const label of document.querySelectorAll('#lesson-dialog .lesson-dialog-cases label')) {
        if (tasks.includes(label.textContent.replace(/^\S+ /, ''))) {
          document.getElementById(label.htmlFor).click();
        }
      }
      const button = document.getElementById('lesson-dialog-scorm2004');
      const taken = [];
      for (let n = 0; n < runs; ++n) {
        const start = performance.now();
        button.click();
        taken.push(performance.now() - start);
      }
      return taken;
    }, { tasks: defaultLesson.replace(/^.*tasks=([^;]*).*$/, '$1').split(','), runs: packages });
    console.log(`${name}: the default lesson's SCORM 2004 package built in the page by the ` +
                `dialog: ${summary(times.slice(5))} (budget: under 100 ms)`);
  } finally {
    await page.close();
    await engine.stop();
  }
}
