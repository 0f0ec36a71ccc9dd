// SPDX-License-Identifier: GPL-3.0-or-later

// The page's lesson as the course code sees it (page/lesson-facade.js), over a stand-in for the
// board that plays a lesson by the rules of the test's fake lesson: what it tells of each change
// and what not, restoring, leaving, and handed to the SCORM runtime as the page will hand it.
// What the board itself writes of a lesson is tested with the core (tests/web/LessonJsonTest).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launch, outcomeOf } from './support/course.mjs';
import { FakeLesson } from './support/fake-lesson.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '../../../src/web');

// The facade beside the codes the build writes for it, written here from the same source.
let folder = null;
let LessonFacade = null;
let ProgressChange = null;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'avl-facade-'));
  const written = spawnSync(process.execPath, [
    join(web, 'generate-abi-codes.mjs'), '--source', join(web, 'abi-codes.json'),
    '--header', join(folder, 'AbiCodes.h'), '--module', join(folder, 'abi-codes.js')],
  { encoding: 'utf8' });
  assert.equal(written.status, 0, written.stderr);
  copyFileSync(join(web, 'page/lesson-facade.js'), join(folder, 'lesson-facade.js'));
  ({ LessonFacade } = await import(pathToFileURL(join(folder, 'lesson-facade.js')).href));
  ({ ProgressChange } = await import(pathToFileURL(join(folder, 'abi-codes.js')).href));
});
after(() => rmSync(folder, { recursive: true, force: true }));

// The board as the facade asks it, running a fake lesson: every change of the progress counted
// with what made it, as the board counts them (a check, a new task, starting again, the
// solution shown, the lesson started).
class StandInBoard {
  constructor(lesson) {
    this.running = lesson;
    this.changes = 1;
    this.last = ProgressChange.started;
    this.announced = [];
    lesson.onChange((reason) => this.changed(reason === 'check' ? ProgressChange.checked
                                                                : ProgressChange.newTask));
  }

  changed(why) {
    this.changes += 1;
    this.last = why;
  }

  // What the facade calls.
  lessonAbout() {
    const lesson = this.running;
    return lesson && { text: lesson.text, title: lesson.title, mastery: lesson.mastery,
                       scorm12Refusal: lesson.scorm12Refusal() };
  }

  progressChanges() { return this.changes; }

  lastProgressChange() { return this.last; }

  progressText() { return this.running?.progress() ?? ''; }

  lessonState() { return this.running?.state() ?? null; }

  restoreProgress(text, saved) {
    if (text !== this.running?.text) return 'another lesson';
    return this.running.restore(saved);
  }

  setLessonReadOnly(on) { this.running.setReadOnly(on); }

  announce(text) { this.announced.push(text); }

  // What the student does beside the fake lesson's own checks and new tasks.
  showSolution() {
    this.running.showSolution();
    this.changed(ProgressChange.solutionShown);
  }

  startAgain() {
    const fresh = new FakeLesson({ tasks: this.running.tasks.map((task) => task.title.slice(5)),
                                   tries: this.running.tries });
    this.running.current = 0;
    this.running.tasks = fresh.tasks;
    this.changed(ProgressChange.startedAgain);
  }

  leave() { this.running = null; }
}

// A facade over a board running a lesson, as the page makes one, and what it told.
function facadeOver(lesson) {
  const board = new StandInBoard(lesson);
  const page = { shown: 0 };
  const facade = new LessonFacade(board, () => {
    page.shown += 1;
    facade.show();
  });
  const told = [];
  facade.onChange((reason) => told.push(reason));
  // The page shows what changed after every call into the board.
  const act = (action) => {
    action();
    facade.show();
  };
  return { board, facade, told, page, act };
}

describe('the lesson for the course code', () => {
  it('says what the lesson is', () => {
    const { facade } = facadeOver(new FakeLesson({ title: 'Rotationen', mastery: 80,
                                                   scorm12Refusal: 'zu lang' }));
    assert.equal(facade.text, 'tasks=4.1,4.2,5.1;tries=3;mastery=80');
    assert.equal(facade.title, 'Rotationen');
    assert.equal(facade.mastery, 80);
    assert.equal(facade.scorm12Refusal(), 'zu lang');
    assert.equal(facade.state().current, 0);
  });

  it('tells every check, every new task and a restart once, and not the solution shown', () => {
    const lesson = new FakeLesson();
    const { board, facade, told, act } = facadeOver(lesson);
    act(() => lesson.check(false));
    act(() => lesson.check(true));
    facade.show();  // nothing new since
    act(() => lesson.nextTask());
    act(() => board.showSolution());
    act(() => board.startAgain());
    act(() => {});
    assert.deepEqual(told, ['check', 'check', 'task', 'restart']);
    assert.equal(facade.state().current, 0);
  });

  it('restores a progress: the page shows it, and a refused one changes nothing', () => {
    const played = new FakeLesson();
    played.check(true);
    played.nextTask();
    const { facade, told, page } = facadeOver(new FakeLesson());
    assert.equal(facade.restore('no progress at all'), 'Das ist kein Fortschritt.');
    assert.equal(facade.state().current, 0);
    assert.equal(facade.restore(played.progress()), '');
    assert.equal(facade.state().current, 1);
    assert.equal(facade.progress(), played.progress());
    assert.equal(page.shown, 2, 'the page showed the board after each');
    assert.deepEqual(told, [], 'restoring is no change of the student\'s');
  });

  it('read-only and announcements go to the board, which the page then shows', () => {
    const lesson = new FakeLesson();
    const { board, facade, page } = facadeOver(lesson);
    facade.setReadOnly(true);
    facade.announce('Die Lernplattform hat den Stand nicht angenommen.');
    assert.equal(lesson.readOnly, true);
    assert.deepEqual(board.announced, ['Die Lernplattform hat den Stand nicht angenommen.']);
    assert.equal(page.shown, 2);
  });

  it('after the student left the lesson it keeps saying the lesson as it was left', () => {
    const lesson = new FakeLesson();
    const { board, facade, told, act } = facadeOver(lesson);
    act(() => lesson.check(true));
    const left = { progress: facade.progress(), state: facade.state() };
    act(() => board.leave());
    assert.equal(facade.progress(), left.progress);
    assert.deepEqual(facade.state(), left.state);
    // Another lesson started on the board is none of this facade's.
    board.running = new FakeLesson({ tasks: ['5.2'] });
    act(() => board.running.check(true));
    assert.deepEqual(told, ['check']);
    assert.equal(facade.progress(), left.progress);
  });

  it('handed to the SCORM runtime: a commit at the start, after each check and each new task',
     () => {
       const lesson = new FakeLesson({ mastery: 50 });
       const { board, facade, act } = facadeOver(lesson);
       const { lms, course } = launch('2004', { data: { launchData: facade.text,
                                                        entry: 'ab-initio' } });
       assert.equal(course.launchLesson, facade.text);
       course.attach(facade);
       act(() => lesson.check(false, 'avl1.WrongOne'));
       act(() => board.showSolution());
       act(() => lesson.check(true, 'avl1.RightOne'));
       act(() => lesson.nextTask());
       assert.equal(lms.commits.length, 1 + 3);
       const last = outcomeOf('2004', lms.commits.at(-1));
       assert.equal(last.suspendData, facade.progress());
       assert.equal(last.location, '2');
       assert.equal(last.interactions.length, 1);
     });
});
