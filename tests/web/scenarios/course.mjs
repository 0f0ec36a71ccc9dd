// SPDX-License-Identifier: GPL-3.0-or-later

// The page in a course. The lecturer's "Lektion vorbereiten" dialog, by keyboard and mouse: the
// cases the core allows as tasks, the board as it lies as a task, the link, the packages it
// downloads (the default lesson's bytes equal to the build's, built twice alike, their manifests
// well-formed), SCORM 1.2 refused with the core's reason. And the page played by a learning
// platform (support/course-host.mjs: scorm-again as the platform's API, every commit recorded):
// no API anywhere (standalone, no page error), a first launch to the end, a resume, the closing
// LMSFinish, a review, a platform that refuses values, SCORM 2004, and an e-book host speaking
// SPLICE with a reload that restores. The lesson's codes the platform keeps are judged again by
// the desktop program's --lesson-report as the page judged them.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { buildPackage } from '../../../src/web/page/scorm-package.js';
import { elements, outcomeOf, responseOf } from '../scorm/support/course.mjs';
import { readZip } from '../scorm/support/zip-reader.mjs';
import { pageFile } from '../support/board-page.mjs';
import { courseSite, hostRecord, launchDataOf, openCourseHost, unzipped } from '../support/course-host.mjs';
import { singleRotationOfFall41 } from './check.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const buildDir = join(repository, 'build/web');
const packageFiles = { '1.2': 'avl-board-scorm12.zip', 2004: 'avl-board-scorm2004.zip' };
// The desktop program, for --lesson-report.
const desktopProgram = process.env.AVL_DESKTOP_PROGRAM ??
    join(repository, 'build/debug/src/host/avl-board');

// The default lesson as the core gives it (the build writes its packages from the same).
function defaultLessonText() {
  return execFileSync('node', [join(buildDir, 'src/web/avl-default-lesson.js')], { encoding: 'utf8' })
    .trim();
}

const tasksOf = (lessonText) => /(?:^|;)tasks=([^;]*)/.exec(lessonText)[1].split(',');

// --- the dialog ---

async function openDialog(boardPage) {
  await boardPage.evaluate(() => document.getElementById('prepare-lesson').focus());
  await boardPage.keyboard.press('Enter');
  await boardPage.waitFor(() => document.getElementById('lesson-dialog')?.open);
}

// What the dialog shows: the cases offered, the problem, the link, which downloads are greyed,
// the refusal, and what has the focus (its label, or its id).
function dialogShown(boardPage) {
  return boardPage.evaluate(() => {
    const dialog = document.getElementById('lesson-dialog');
    const focused = document.activeElement;
    const label = focused?.labels?.[0]?.textContent;
    return {
      open: dialog.open,
      cases: [...dialog.querySelectorAll('.lesson-dialog-cases label')].map((l) => l.textContent),
      problem: dialog.querySelector('.lesson-dialog-problem').textContent,
      link: dialog.querySelector('input[readonly]').value,
      greyed: ['lesson-dialog-scorm12', 'lesson-dialog-scorm2004'].filter(
        (id) => document.getElementById(id).getAttribute('aria-disabled') === 'true'),
      refusal: document.getElementById('lesson-dialog-scorm12').getAttribute('aria-describedby') &&
        document.getElementById(document.getElementById('lesson-dialog-scorm12')
          .getAttribute('aria-describedby')).textContent,
      focused: label ?? focused?.id ?? '',
      boards: [...dialog.querySelectorAll('.lesson-dialog-boards li')].map((item) => ({
        text: item.querySelector('span').textContent,
        remove: item.querySelector('button').getAttribute('aria-label'),
      })),
    };
  });
}

// The centre of the dialog's control with that label (a field, a checkbox) or that text (a
// button).
function controlCentre(boardPage, text) {
  return boardPage.evaluate((wanted) => {
    const dialog = document.getElementById('lesson-dialog');
    const label = [...dialog.querySelectorAll('label')].find((l) => l.textContent === wanted);
    const target = label ? document.getElementById(label.htmlFor)
      : [...dialog.querySelectorAll('button')].find((b) => b.textContent === wanted);
    if (!target) return null;
    target.scrollIntoView({ block: 'center' });
    const r = target.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, text);
}

async function clickControl(boardPage, text) {
  const centre = await controlCentre(boardPage, text);
  assert.ok(centre, `the dialog has "${text}"`);
  await boardPage.clickAt(centre);
}

// Types into the field with that label, with the keyboard.
async function typeInto(boardPage, label, text) {
  await clickControl(boardPage, label);
  for (const character of text) await boardPage.keyboard.press(character);
}

// Downloads are caught before the browser saves them: each package's name and bytes (base64).
function catchDownloads(boardPage) {
  return boardPage.evaluate(() => {
    window.avlDownloads = [];
    const blobs = new Map();
    const made = URL.createObjectURL.bind(URL);
    URL.createObjectURL = (blob) => {
      const url = made(blob);
      blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function caught() {
      const blob = blobs.get(this.href);
      window.avlDownloads.push(blob.arrayBuffer().then((bytes) => {
        let text = '';
        for (const byte of new Uint8Array(bytes)) text += String.fromCharCode(byte);
        return { name: this.download, base64: btoa(text) };
      }));
    };
    return true;
  });
}

async function downloads(boardPage) {
  const caught = await boardPage.evaluate(() => Promise.all(window.avlDownloads));
  return caught.map(({ name, base64 }) => ({ name, bytes: Buffer.from(base64, 'base64') }));
}

// The manifest judged by xmllint (well-formed), and what it says: its schema version, its
// namespaces, the launch data, the resource's file; the package's entries.
function manifestFacts(zipBytes) {
  const files = unzipped(zipBytes);
  const manifest = files.get('imsmanifest.xml').toString('utf8');
  const folder = mkdtempSync(join(tmpdir(), 'avl-manifest-'));
  try {
    const file = join(folder, 'imsmanifest.xml');
    writeFileSync(file, manifest);
    const lint = spawnSync('xmllint', ['--noout', file], { encoding: 'utf8' });
    assert.equal(lint.status, 0, `xmllint: ${lint.stderr}`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  return {
    entries: readZip(zipBytes).map(({ name }) => name),
    schemaVersion: /<schemaversion>([^<]*)</.exec(manifest)[1],
    namespaces: [...manifest.matchAll(/xmlns(?::\w+)?="([^"]*)"/g)].map((found) => found[1]),
    launchData: launchDataOf(manifest),
    href: /<resource [^>]*href="([^"]*)"/.exec(manifest)[1],
    page: files.get('avl-board.html'),
  };
}

const versionFacts = {
  '1.2': { schemaVersion: '1.2',
           namespaces: ['http://www.imsproject.org/xsd/imscp_rootv1p1p2',
                        'http://www.adlnet.org/xsd/adlcp_rootv1p2',
                        'http://www.w3.org/2001/XMLSchema-instance'] },
  2004: { schemaVersion: '2004 4th Edition',
          namespaces: ['http://www.imsglobal.org/xsd/imscp_v1p1',
                       'http://www.adlnet.org/xsd/adlcp_v1p3', 'http://www.imsglobal.org/xsd/imsss',
                       'http://www.w3.org/2001/XMLSchema-instance'] },
};

const dialogScenarios = [
  {
    name: 'the dialog by keyboard and mouse: the core\'s cases, the link, a lesson the core refuses, Esc back to the toolbar',
    run: async (boardPage) => {
      await openDialog(boardPage);
      let shown = await dialogShown(boardPage);
      assert.equal(shown.focused, 'Titel der Lektion', 'the focus starts in the first field');
      for (const task of ['Fall 4.1', 'Fall 4.3.1', 'Fall 5.3.3']) assert.ok(shown.cases.includes(task), task);
      for (const notTask of ['Fall 4', 'Fall 4.3', 'Fall 5', 'Fall 5.3']) {
        assert.ok(!shown.cases.includes(notTask), `${notTask} cannot be a task`);
      }
      assert.deepEqual(shown.greyed, ['lesson-dialog-scorm12', 'lesson-dialog-scorm2004'],
                       'no task, no package');
      assert.equal(shown.problem, 'Wähle mindestens eine Aufgabe.');

      await typeInto(boardPage, 'Titel der Lektion', 'Kurs 1');
      await clickControl(boardPage, 'Fall 4.1');
      await clickControl(boardPage, 'Fall 5.2');
      await typeInto(boardPage, 'Punktzahl zum Bestehen (0 bis 100, leer: keine)', '80');
      shown = await dialogShown(boardPage);
      assert.equal(shown.problem, '');
      assert.ok(shown.link.startsWith('file://'), shown.link);
      assert.ok(shown.link.endsWith('?lang=de&lesson=title=Kurs%201;tasks=4.1,5.2;tries=3;mastery=80'),
                shown.link);
      assert.deepEqual(shown.greyed, []);
      assert.equal(shown.refusal, '');

      // Ten tries are more than a lesson gives: the core says so, and there is no link.
      await typeInto(boardPage, 'Versuche je Aufgabe', '10');
      shown = await dialogShown(boardPage);
      assert.match(shown.problem, /^tries ist die Zahl der Versuche je Aufgabe, von 1 bis 9/);
      assert.equal(shown.link, '');
      assert.deepEqual(shown.greyed, ['lesson-dialog-scorm12', 'lesson-dialog-scorm2004']);

      await boardPage.keyboard.press('Escape');
      await boardPage.waitFor(() => !document.getElementById('lesson-dialog').open);
      assert.equal(await boardPage.evaluate(() => document.activeElement.id), 'prepare-lesson',
                   'the focus is back where the dialog was opened');
      assert.deepEqual(await boardPage.problems(), []);
    },
  },
  {
    name: 'the board as it lies becomes a task with its title, one that names no case is refused with the core\'s reason',
    run: async (boardPage) => {
      // The home layout's code names no case to judge against.
      await openDialog(boardPage);
      await clickControl(boardPage, 'Das Brett, wie es liegt, hinzufügen');
      let shown = await dialogShown(boardPage);
      assert.equal(shown.problem, 'Aufgabe 1: Der Layout-Code nennt keinen Fall, gegen den geprüft ' +
                   'wird: eine Anordnung für eine Aufgabe beginnt mit einem Fall aus dem Menü');
      assert.equal(shown.link, '');
      await clickControl(boardPage, 'Entfernen');
      await boardPage.keyboard.press('Escape');

      for (const key of ['F10', 'ArrowLeft', 'ArrowDown', 'ArrowUp', 'ArrowRight', 'ArrowUp',
                         'Enter']) {
        await boardPage.keyboard.press(key);
      }
      const code = await boardPage.waitFor(() => window.location.hash.slice(1));
      assert.match(code, /^avl1\./, 'the board\'s code in the address');
      await openDialog(boardPage);
      await typeInto(boardPage, 'Titel der Aufgabe', 'Mein Baum');
      await clickControl(boardPage, 'Das Brett, wie es liegt, hinzufügen');
      shown = await dialogShown(boardPage);
      assert.equal(shown.problem, '');
      assert.deepEqual(shown.boards, [{ text: 'Mein Baum', remove: 'Aufgabe „Mein Baum“ entfernen' }]);
      assert.ok(shown.link.endsWith(`&lesson=tasks=${code}(Mein%20Baum);tries=3`), shown.link);

      await clickControl(boardPage, 'Entfernen');
      shown = await dialogShown(boardPage);
      assert.deepEqual(shown.boards, []);
      assert.equal(shown.link, '');
      assert.equal(shown.focused, 'Titel der Aufgabe');
    },
  },
  {
    name: 'the packages the dialog downloads: the default lesson\'s as the build wrote them, built twice alike, manifests well-formed',
    run: async (boardPage) => {
      const lesson = defaultLessonText();
      await catchDownloads(boardPage);
      await openDialog(boardPage);
      for (const number of tasksOf(lesson)) await clickControl(boardPage, `Fall ${number}`);
      assert.ok((await dialogShown(boardPage)).link.endsWith(`&lesson=${lesson}`));
      for (const button of ['SCORM-1.2-Paket herunterladen', 'SCORM-2004-Paket herunterladen',
                            'SCORM-2004-Paket herunterladen']) {
        await clickControl(boardPage, button);
      }
      const [zip12, zip2004, zip2004Again] = await downloads(boardPage);
      assert.equal(zip12.name, packageFiles['1.2']);
      assert.equal(zip2004.name, packageFiles[2004]);
      assert.ok(zip2004.bytes.equals(zip2004Again.bytes), 'the same lesson gives the same bytes');
      const page = readFileSync(pageFile);
      for (const [version, zip] of [['1.2', zip12], ['2004', zip2004]]) {
        assert.ok(zip.bytes.equals(readFileSync(join(buildDir, packageFiles[version]))),
                  `SCORM ${version}: the page's package is the build's, byte for byte`);
        const facts = manifestFacts(zip.bytes);
        assert.deepEqual(facts.entries, ['avl-board.html', 'imsmanifest.xml']);
        assert.equal(facts.schemaVersion, versionFacts[version].schemaVersion);
        assert.deepEqual(facts.namespaces, versionFacts[version].namespaces);
        assert.equal(facts.launchData, lesson);
        assert.ok(facts.entries.includes(facts.href), `the resource's ${facts.href} is in the zip`);
        assert.ok(facts.page.equals(page), 'the page in the package is the page\'s file');
      }
    },
  },
  {
    name: 'a title a manifest must escape, and a lesson too long for SCORM 1.2 refused with the core\'s reason',
    run: async (boardPage) => {
      await catchDownloads(boardPage);
      for (const key of ['F10', 'ArrowLeft', 'ArrowDown', 'ArrowUp', 'ArrowRight', 'ArrowUp',
                         'Enter']) {
        await boardPage.keyboard.press(key);
      }
      await openDialog(boardPage);
      await typeInto(boardPage, 'Titel der Lektion', 'Baum\'s Probe: 1/2');
      // The board as a task again and again, each with a long title, until its progress could
      // outgrow what SCORM 1.2 keeps.
      let shown = null;
      for (let added = 0; added < 30; ++added) {
        await typeInto(boardPage, 'Titel der Aufgabe', `Aufgabe ${added} `.padEnd(60, 'x'));
        await clickControl(boardPage, 'Das Brett, wie es liegt, hinzufügen');
        shown = await dialogShown(boardPage);
        if (shown.refusal || shown.problem) break;
      }
      assert.equal(shown.problem, '');
      assert.match(shown.refusal, /^Diese Lektion passt nicht in ein SCORM-1\.2-Paket: ihr Fortschritt kann \d+ Zeichen lang werden, SCORM 1\.2 bewahrt nur 4096 auf/);
      assert.deepEqual(shown.greyed, ['lesson-dialog-scorm12']);
      await clickControl(boardPage, 'SCORM-1.2-Paket herunterladen');
      await clickControl(boardPage, 'SCORM-2004-Paket herunterladen');
      const caught = await downloads(boardPage);
      assert.deepEqual(caught.map(({ name }) => name), [packageFiles[2004]], 'no 1.2 package');
      const facts = manifestFacts(caught[0].bytes);
      assert.match(facts.launchData, /^title=Baum's Probe: 1\/2;tasks=avl1\./);
    },
  },
];

// --- no API: the page alone ---

// The page shows itself standalone: the lecturer's dialog is offered, no lesson was forced on it,
// and nothing went wrong.
async function assertStandalone(boardPage) {
  assert.equal(await boardPage.evaluate(() => document.getElementById('prepare-lesson') !== null),
               true, 'the page offers the lecturer\'s dialog, as alone');
  assert.equal(await boardPage.evaluate(() => document.getElementById('status').textContent), '');
  assert.deepEqual(await boardPage.problems(), []);
}

const defaultPackage = (version) => readFileSync(join(buildDir, packageFiles[version]));

const noApiScenarios = [
  {
    name: 'no API: the page from a file',
    run: assertStandalone,
  },
  ...[
    { name: 'a frame whose parent has no API', setup: { version: null } },
    { name: 'a sandboxed frame in a platform with an API', setup: { version: '1.2', sandbox: 'allow-scripts' } },
    { name: 'a sandboxed frame of a page without an API', setup: { version: null, sandbox: 'allow-scripts' } },
  ].map(({ name, setup }) => ({
    name: `no API: ${name}`,
    opens: false,
    run: async ({ engine }) => {
      const host = await openCourseHost(engine, courseSite({ zipBytes: defaultPackage('1.2'), ...setup }));
      try {
        await assertStandalone(host.course);
        assert.deepEqual((await hostRecord(host)).calls, [], 'the platform heard nothing');
      } finally {
        await host.close();
      }
    },
  })),
];

// --- the page played by a platform ---

// The lesson of the platform's scenarios: the single rotation of Fall 4.1 (laid out by the drags
// the check scenarios use) and Fall 5.3.3, two tries each, passed at 50.
const platformLesson = 'tasks=4.1,5.3.3;tries=2;mastery=50';

function platformPackage(version, lessonText = platformLesson) {
  const { bytes } = buildPackage({ lessonText, title: 'Kurs', mastery: 50, version,
                                   pageBytes: readFileSync(pageFile) });
  return bytes;
}

// Whether the page has its lessons (the lesson's panel): the platform's rows need them.
async function skipWithoutLesson(course, t) {
  if (await course.evaluate(() => document.getElementById('lesson') !== null)) return false;
  t.skip('the page has no lesson to report yet (its lesson panel comes with the lesson page)');
  return true;
}

// Until check() gives a value, for at most ten seconds: the value.
async function until(check, what) {
  const end = Date.now() + 10_000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited in vain for ${what}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// The lesson panel's text: the task, its tries, or the summary.
function panelText(course) {
  return course.evaluate(() => document.getElementById('lesson-text').textContent);
}

async function clickInFrame(course, selector) {
  const centre = await course.centreOf(selector);
  assert.ok(centre, `${selector} shows`);
  await course.clickAt(centre);
}

async function dragRotation(course) {
  await course.measureBoard();
  for (const [fromX, fromY, toX, toY] of singleRotationOfFall41) {
    await course.moveTo(fromX, fromY);
    await course.mouse.down();
    for (let step = 1; step <= 4; ++step) {
      await course.moveTo(fromX + ((toX - fromX) * step) / 4, fromY + ((toY - fromY) * step) / 4);
    }
    await course.mouse.up();
  }
}

// Until the board's solution show has ended.
function showEnded(course) {
  return course.waitFor(() => {
    const next = document.getElementById('lesson-check');
    return next && next.getAttribute('aria-disabled') !== 'true';
  }, undefined, { timeout: 30_000 });
}

// The student's way through the platform's lesson: a wrong check, the rotation and a correct
// check, the next task, its solution shown and checked, the end.
async function workThrough(course) {
  await clickInFrame(course, '#lesson-check');
  await dragRotation(course);
  await clickInFrame(course, '#lesson-check');
  await clickInFrame(course, '#lesson-next-task');
  await clickInFrame(course, '#lesson-show-solution');
  await showEnded(course);
  await clickInFrame(course, '#lesson-check');
  await clickInFrame(course, '#lesson-next-task');
}

const lastOutcome = (version, record) => outcomeOf(version, new Map(record.commits.at(-1)));

// The progress the platform keeps, judged again by the desktop program (--lesson-report): every
// claim holds, the lesson is the one launched, the score is the one reported, and each task's
// last code and its credit are the interaction's response and result. Skipped with the reason
// where the program is not built or has no --lesson-report.
function judgedByDesktop(t, version, outcome) {
  if (!existsSync(desktopProgram)) {
    t.diagnostic(`no ${desktopProgram}: the kept codes were not judged by --lesson-report`);
    return;
  }
  const help = spawnSync(desktopProgram, ['--help'], { encoding: 'utf8' });
  if (!`${help.stdout}${help.stderr}`.includes('--lesson-report')) {
    t.diagnostic(`${desktopProgram} has no --lesson-report: the kept codes were not judged`);
    return;
  }
  const run = spawnSync(desktopProgram, ['--lesson-report', outcome.suspendData, '--json'],
                        { encoding: 'utf8' });
  assert.equal(run.status, 0, `every claim holds: ${run.stdout}${run.stderr}`);
  const report = JSON.parse(run.stdout);
  assert.equal(report.lesson, platformLesson);
  assert.equal(report.score, outcome.score);
  assert.deepEqual(report.tasks.map(({ code, credit }) => [code && responseOf(version, code),
                                                           credit > 0 ? 'correct' : 'not']),
                   outcome.interactions.map(({ response, result }) => [response ?? null,
                                                                       result === 'correct' ? 'correct' : 'not']));
}

const platformScenarios = ['1.2', '2004'].flatMap((version) => {
  const names = elements[version];
  const open = (engine, setup, zipBytes = platformPackage(version)) => openCourseHost(
    engine, courseSite({ zipBytes, version, ...setup,
                         data: { launchData: launchDataOf(unzipped(zipBytes).get('imsmanifest.xml')
                           .toString('utf8')), ...setup.data } }));
  const withHost = (name, run) => ({
    name: `SCORM ${version}: ${name}`,
    opens: false,
    timeout: 240_000,
    run: async ({ engine, t }) => {
      const host = await open(engine, run.setup ?? {});
      try {
        if (await skipWithoutLesson(host.course, t)) return;
        await run(host, { engine, t });
      } finally {
        await host.close();
      }
    },
  });
  const firstLaunch = async (host, { t }) => {
    await workThrough(host.course);
    const record = await hostRecord(host);
    const outcome = lastOutcome(version, record);
    // Task 1 on the second try earns half, task 2 after its solution nothing: 25 of 100,
    // below the mastery of 50.
    assert.equal(outcome.score, 25);
    assert.deepEqual(outcome.range, ['0', '100']);
    assert.equal(outcome.status, 'failed');
    assert.equal(outcome.resumable, false, 'a lesson done is not resumed');
    assert.deepEqual(outcome.interactions.map(({ id, type, result }) => [id, type, result]),
                     [['task-1', 'performance', 'correct'], ['task-2', 'performance', names.wrong]]);
    for (const values of record.commits) {
      assert.ok(new Map(values).get(names.suspendData).length <= names.longestSuspendData,
                `within SCORM ${version}'s bound`);
    }
    judgedByDesktop(t, version, outcome);
  };
  return [
    withHost('a first launch to the end: score, status and interactions by the credit rule', firstLaunch),
    withHost('closing: the page navigated away from sends its last commit and finishes once', async (host) => {
      await clickInFrame(host.course, '#lesson-check');
      await host.inHost(() => { document.querySelector('iframe').src = 'about:blank'; });
      await new Promise((done) => setTimeout(done, 500));
      const { calls } = await hostRecord(host);
      const kinds = calls.map(([call]) => call);
      assert.equal(kinds.filter((call) => call === 'finish').length, 1);
      assert.equal(kinds.at(-1), 'finish');
      assert.equal(kinds.at(-2), 'commit', 'the last commit before the finish');
    }),
    withHost('resume: launched again with entry=resume, the task, the tries and the board come back', async (host, { engine }) => {
      await clickInFrame(host.course, '#lesson-check');
      await dragRotation(host.course);
      await clickInFrame(host.course, '#lesson-check');
      await clickInFrame(host.course, '#lesson-next-task');
      const before = lastOutcome(version, await hostRecord(host));
      assert.equal(before.resumable, true);
      const panelBefore = await panelText(host.course);
      await host.close();
      const again = await open(engine, {
        data: { entry: 'resume', suspendData: before.suspendData },
      });
      try {
        assert.equal(await panelText(again.course), panelBefore);
      } finally {
        await again.close();
      }
    }),
    withHost('review: the kept progress shows read-only, and nothing is written', async (host, { engine }) => {
      // A wrong check costs a try; the platform keeps the progress.
      await clickInFrame(host.course, '#lesson-check');
      const kept = lastOutcome(version, await hostRecord(host)).suspendData;
      const panelBefore = await panelText(host.course);
      await host.close();
      const review = await open(engine, { data: { review: true, suspendData: kept } });
      try {
        assert.equal(await panelText(review.course), panelBefore, 'the kept progress shows');
        const greyed = await review.course.evaluate(() => ['lesson-show-solution', 'lesson-next-task']
          .map((id) => document.getElementById(id).getAttribute('aria-disabled')));
        assert.deepEqual(greyed, ['true', 'true'], 'no solution, no next task in a review');
        await clickInFrame(review.course, '#lesson-check');
        assert.equal(await panelText(review.course), panelBefore, 'a check changes nothing');
        const { calls } = await hostRecord(review);
        assert.deepEqual(calls.filter(([call]) => call === 'set' || call === 'commit'), [],
                         'a review writes nothing');
      } finally {
        await review.close();
      }
    }),
    withHost('a platform that refuses every commit: said once, the student works on, every commit tried again', Object.assign(async (host) => {
      // The lesson's first report, at the start, is refused and said.
      const status = () => host.course.evaluate(() => document.getElementById('status').textContent);
      assert.match(await status(), /^Die Lernplattform hat den Stand nicht angenommen \((LMSCommit|Commit): 101/);
      await clickInFrame(host.course, '#lesson-check');
      assert.doesNotMatch(await status(), /Lernplattform/, 'said once: the check\'s verdict follows');
      assert.equal(await host.course.evaluate(() => document.getElementById('lesson-next-task')
        .getAttribute('aria-disabled')), 'false', 'the student works on');
      assert.ok((await hostRecord(host)).calls.filter(([call]) => call === 'commit').length >= 2,
                'the next change commits again');
    }, { setup: { failing: { commit: '101' } } })),
  ];
});

const spliceScenarios = [
  {
    name: 'SPLICE: the host answers getState, records reportScoreAndState, and a reload restores',
    opens: false,
    timeout: 240_000,
    run: async ({ engine, t }) => {
      const zipBytes = platformPackage('1.2');
      const host = await openCourseHost(engine, courseSite({
        zipBytes, version: null, splice: { state: '' },
        frame: `/package/avl-board.html?lang=de&lesson=${platformLesson}`,
      }));
      try {
        if (await skipWithoutLesson(host.course, t)) return;
        await clickInFrame(host.course, '#lesson-check');
        await dragRotation(host.course);
        await clickInFrame(host.course, '#lesson-check');
        // Messages arrive in their own tasks: the host is asked until the second report is there.
        const reports = await until(async () => {
          const { splice } = await hostRecord(host);
          const made = splice.filter(({ subject }) => subject === 'SPLICE.reportScoreAndState');
          return made.length >= 2 ? made : null;
        }, 'two reports');
        assert.equal(reports[0].score, 0, 'the wrong check earned nothing');
        assert.equal(reports.at(-1).score, 0.25, 'the second try half of one task of two');
        assert.match(reports.at(-1).state, /^avlp/);
        assert.equal((await hostRecord(host)).splice[0].subject, 'SPLICE.getState');
        const panel = await panelText(host.course);
        // What the browser kept goes: the host's state alone brings the progress back.
        await host.inHost(() => localStorage.clear());
        await host.reloadFrame();
        await until(async () => (await panelText(host.course)) === panel, 'the host\'s state restored');
      } finally {
        await host.close();
      }
    },
  },
];

export const courseScenarios = [...dialogScenarios, ...noApiScenarios, ...platformScenarios,
                                ...spliceScenarios];
