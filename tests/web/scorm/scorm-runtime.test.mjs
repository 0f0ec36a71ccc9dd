// SPDX-License-Identifier: GPL-3.0-or-later

// The page's SCORM runtime against scorm-again as the platform (1.2 and 2004), over a lesson
// played by the test: what each commit holds, resuming, closing, review, a platform that fails,
// and the limits of the data model.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { elements, launch, outcomeOf, responseOf, versions } from './support/course.mjs';
import { FakeLesson, longestCode } from './support/fake-lesson.mjs';

// The first launch played in every scenario of it: task 1 wrong, then right (half credit);
// task 2's solution shown, never checked (none); task 3 right at once (full): 50 of 100.
function playThrough(lesson) {
  lesson.check(false, 'avl1.WrongOne');
  lesson.check(true, 'avl1.RightOne');
  lesson.nextTask();
  lesson.showSolution();
  lesson.nextTask();
  lesson.check(true, 'avl1.RightThree');
  lesson.nextTask();
}

for (const version of versions) {
  const names = elements[version];
  const wrong = names.wrong;

  describe(`SCORM ${version}: a first launch`, () => {
    // mastery: the lesson's, platform: the platform's, which wins where it gives one.
    const outcomes = [
      { mastery: null, platform: undefined, status: 'completed' },
      { mastery: 60, platform: undefined, status: 'failed' },
      { mastery: 50, platform: undefined, status: 'passed' },
      { mastery: 90, platform: 50, status: 'passed' },
      { mastery: null, platform: 51, status: 'failed' },
    ];
    for (const { mastery, platform, status } of outcomes) {
      it(`a score of 50 against the lesson's mastery ${mastery} and the platform's ` +
         `${platform ?? 'none'} is ${status}`, () => {
        const lesson = new FakeLesson({ mastery });
        const { lms, course } = launch(version, {
          data: { launchData: lesson.text, entry: 'ab-initio', mastery: platform } });
        assert.equal(course.kind, `scorm-${version}`);
        assert.equal(course.launchLesson, lesson.text);
        course.attach(lesson);
        playThrough(lesson);

        // A commit at the start and after every check and every new task.
        assert.equal(lms.commits.length, 1 + 6);
        const [start, afterWrong, afterRight, , afterShown, , last] =
          lms.commits.map((values) => outcomeOf(version, values));
        assert.deepEqual(start, { status: 'incomplete', score: 0, range: ['0', '100'],
                                  resumable: true, location: '1', suspendData: start.suspendData,
                                  interactions: [] });
        assert.deepEqual(afterWrong.interactions, [
          { id: 'task-1', type: 'performance', response: responseOf(version, 'avl1.WrongOne'),
            result: wrong }]);
        assert.equal(afterRight.score, 16);
        assert.deepEqual(afterRight.interactions[0].response, responseOf(version, 'avl1.RightOne'));
        assert.equal(afterRight.interactions[0].result, 'correct');
        // The task whose solution was shown earns nothing and has no response.
        assert.deepEqual(afterShown.interactions[1], { id: 'task-2', type: 'performance',
                                                       response: undefined, result: wrong });
        assert.equal(afterShown.location, '3');
        assert.deepEqual(last, {
          status, score: 50, range: ['0', '100'], resumable: false, location: '3',
          suspendData: lesson.progress(),
          interactions: [
            { id: 'task-1', type: 'performance', response: responseOf(version, 'avl1.RightOne'),
              result: 'correct' },
            { id: 'task-2', type: 'performance', response: undefined, result: wrong },
            { id: 'task-3', type: 'performance', response: responseOf(version, 'avl1.RightThree'),
              result: 'correct' },
          ],
        });
        for (const values of lms.commits) {
          assert.ok(values.get(names.suspendData).length <= names.longestSuspendData);
        }
        // scorm-again's own model holds what the page reported (2004: completion apart).
        assert.equal(lms.holds(names.status), version === '1.2' ? status : 'completed');
        assert.deepEqual(lesson.announced, []);
        assert.equal(lesson.readOnly, false);
      });
    }

    it('sets each interaction\'s id and type once and updates it by its index', () => {
      const lesson = new FakeLesson();
      const { lms, course } = launch(version, { data: { launchData: lesson.text } });
      course.attach(lesson);
      playThrough(lesson);
      const sets = lms.callsOf('set').map(([element]) => element);
      for (const n of [0, 1, 2]) {
        assert.equal(sets.filter((element) => element === `cmi.interactions.${n}.id`).length, 1);
        assert.equal(sets.filter((element) => element === `cmi.interactions.${n}.type`).length, 1);
      }
      // Task 1's result was written twice: wrong, then correct.
      assert.deepEqual(lms.callsOf('set').filter(([element]) => element === 'cmi.interactions.0.result')
                         .map(([, value]) => value), [wrong, 'correct']);
    });

    // The result follows the credit rule: a task laid out right that earned nothing is no
    // correct answer.
    for (const [what, play] of [
      ['after its solution was shown', (lesson) => {
        lesson.showSolution();
        lesson.check(true);
      }],
      ['after its last try', (lesson) => {
        for (let n = 0; n < 3; ++n) lesson.check(false);
        lesson.check(true);
      }],
    ]) {
      it(`reports a task solved only ${what} as ${wrong}`, () => {
        const lesson = new FakeLesson({ tries: 3 });
        const { lms, course } = launch(version, { data: { launchData: lesson.text } });
        course.attach(lesson);
        play(lesson);
        assert.equal(lesson.state().tasks[0].solved, true);
        assert.equal(lms.lastCommit().get('cmi.interactions.0.result'), wrong);
        assert.equal(lms.lastCommit().get(names.raw), '0');
      });
    }

    it('writes only what changed since the platform accepted it', () => {
      const lesson = new FakeLesson();
      const { lms, course } = launch(version, { data: { launchData: lesson.text } });
      course.attach(lesson);
      lesson.check(false, 'avl1.First');
      const before = lms.callsOf('set').length;
      lesson.check(false, 'avl1.Second');
      const written = lms.callsOf('set').slice(before).map(([element]) => element);
      assert.deepEqual(written.sort(), [`cmi.interactions.0.${names.response}`,
                                        names.suspendData].sort());
    });

    it('gives no launch lesson where the package has no launch data', () => {
      const { course } = launch(version);
      assert.equal(course.launchLesson, null);
    });
  });

  describe(`SCORM ${version}: resuming`, () => {
    function firstSession() {
      const lesson = new FakeLesson();
      const { lms, page, course } = launch(version, { data: { launchData: lesson.text } });
      course.attach(lesson);
      lesson.check(false, 'avl1.WrongOne');
      lesson.check(true, 'avl1.RightOne');
      lesson.nextTask();
      page.leave();
      return { lesson, saved: lms.lastCommit().get(names.suspendData) };
    }

    for (const { entry, restores } of [{ entry: 'resume', restores: true },
                                       { entry: 'ab-initio', restores: false },
                                       { entry: '', restores: false }]) {
      it(`entry "${entry}" ${restores ? 'restores' : 'does not restore'} the saved progress`, () => {
        const first = firstSession();
        const lesson = new FakeLesson();
        const { lms, course } = launch(version, {
          data: { launchData: lesson.text, entry, suspendData: first.saved,
                  interactions: { 0: { id: 'task-1', type: 'performance' } } } });
        course.attach(lesson);
        assert.deepEqual(lesson.restored, restores ? [first.saved] : []);
        assert.deepEqual(lesson.state(), restores ? first.lesson.state() : new FakeLesson().state());
        if (restores) {
          assert.equal(outcomeOf(version, lms.lastCommit()).location, '2');
          // The interaction the session before began keeps its id; its result is brought up to
          // date.
          assert.ok(!lms.callsOf('set').some(([element]) => element === 'cmi.interactions.0.id'));
          assert.equal(lms.lastCommit().get('cmi.interactions.0.result'), 'correct');
        }
      });
    }

    it('says why a saved progress cannot be restored, and starts afresh', () => {
      const lesson = new FakeLesson();
      const { course } = launch(version, {
        data: { launchData: lesson.text, entry: 'resume', suspendData: 'nonsense' } });
      course.attach(lesson);
      assert.deepEqual(lesson.announced, ['Das ist kein Fortschritt.']);
      assert.equal(lesson.state().current, 0);
    });
  });

  describe(`SCORM ${version}: closing`, () => {
    const calls = { '1.2': ['LMSCommit', 'LMSFinish'], 2004: ['Commit', 'Terminate'] }[version];

    it('finishes once, on pagehide, after its last commit', () => {
      const lesson = new FakeLesson();
      const { lms, page, course } = launch(version, { data: { launchData: lesson.text } });
      course.attach(lesson);
      lesson.check(false);
      page.leave();
      page.dispatchEvent(new Event('pagehide'));
      const sessionCalls = lms.calls.map(([call]) => call).filter((call) => call === 'commit' ||
                                                                             call === 'finish');
      assert.deepEqual(sessionCalls.slice(-2), ['commit', 'finish']);
      assert.equal(sessionCalls.filter((call) => call === 'finish').length, 1);
      assert.equal(lms.lastCommit().get(names.suspendData), lesson.progress());
      // After the end, the page no longer calls the platform.
      const callsAtEnd = lms.calls.length;
      lesson.check(true);
      assert.equal(lms.calls.length, callsAtEnd);
      assert.ok(calls.every((name) => typeof lms.api[name] === 'function'));
    });

    it('commits when the page is hidden, and not when it is shown again', () => {
      const { lms, page, course } = launch(version);
      course.attach(new FakeLesson());
      const commits = lms.callsOf('commit').length;
      page.hide();
      assert.equal(lms.callsOf('commit').length, commits + 1);
      page.show();
      assert.equal(lms.callsOf('commit').length, commits + 1);
      assert.equal(lms.callsOf('finish').length, 0);
    });

    it('does nothing on unload', () => {
      const { lms, page, course } = launch(version);
      course.attach(new FakeLesson());
      const callsBefore = lms.calls.length;
      page.dispatchEvent(new Event('unload'));
      assert.equal(lms.calls.length, callsBefore);
    });

    it('finishes on pagehide even before the lesson is there', () => {
      const { lms, page } = launch(version);
      page.leave();
      assert.equal(lms.callsOf('finish').length, 1);
      assert.equal(lms.callsOf('set').length, 0);
    });
  });

  describe(`SCORM ${version}: review`, () => {
    for (const { review, noCredit, readOnly } of [
      { review: true, noCredit: false, readOnly: true },
      { review: false, noCredit: true, readOnly: true },
      { review: false, noCredit: false, readOnly: false },
    ]) {
      it(`${review ? 'review' : 'normal'} mode with ${noCredit ? 'no ' : ''}credit is ` +
         `${readOnly ? '' : 'not '}read-only`, () => {
        const saved = new FakeLesson();
        saved.check(true);
        const lesson = new FakeLesson();
        const { lms, page, course } = launch(version, {
          data: { launchData: lesson.text, review, noCredit, suspendData: saved.progress() } });
        course.attach(lesson);
        lesson.check(true);
        page.leave();
        assert.equal(lesson.readOnly, readOnly);
        assert.equal(lms.callsOf('finish').length, 1);
        if (readOnly) {
          assert.deepEqual(lesson.restored, [saved.progress()]);
          assert.equal(lms.callsOf('set').length, 0);
          assert.equal(lms.callsOf('commit').length, 0);
        } else {
          assert.ok(lms.callsOf('set').length > 0);
        }
      });
    }
  });

  describe(`SCORM ${version}: a platform that fails`, () => {
    it('says a refused value once, works on, and sends it again with the next commit', () => {
      let refusing = 2;  // the status is refused in the first two reports
      const lesson = new FakeLesson();
      const { lms, course } = launch(version, {
        data: { launchData: lesson.text },
        fail: (call, element) => (call === 'set' && element === names.status && refusing > 0
                                  ? (refusing -= 1, '101') : null),
      });
      course.attach(lesson);
      lesson.check(false);
      assert.equal(lesson.announced.length, 1);
      assert.match(lesson.announced[0], new RegExp(`${names.status.replace(/\./g, '\\.')}: 101`));
      // The student went on: the check counted, and the rest of the report arrived.
      assert.equal(lms.lastCommit().get('cmi.interactions.0.result'), wrong);
      assert.equal(lms.lastCommit().has(names.status), false);
      lesson.check(true);
      assert.equal(lms.lastCommit().get(names.status), 'incomplete');
      assert.equal(lesson.announced.length, 1);
    });

    it('says a new run of failures again', () => {
      let failing = false;
      const lesson = new FakeLesson({ tasks: ['4.1', '4.2', '5.1', '5.2', '5.3.1'] });
      const { course } = launch(version, {
        data: { launchData: lesson.text },
        fail: (call) => (failing && call === 'commit' ? '101' : null),
      });
      course.attach(lesson);
      for (const fails of [true, true, false, true]) {
        failing = fails;
        lesson.nextTask();
      }
      assert.equal(lesson.announced.length, 2);
    });

    it('sends everything again after a commit that failed', () => {
      let failCommit = true;
      const lesson = new FakeLesson();
      const { lms, course } = launch(version, {
        data: { launchData: lesson.text },
        fail: (call) => (call === 'commit' && failCommit ? (failCommit = false, '101') : null),
      });
      course.attach(lesson);
      assert.equal(lms.commits.length, 0);
      lesson.nextTask();
      assert.equal(lms.commits.length, 1);
      const resent = lms.callsOf('set').map(([element]) => element);
      assert.equal(resent.filter((element) => element === names.min).length, 2);
      assert.equal(lesson.announced.length, 1);
    });

    it('initializes again where the first initialize failed', () => {
      let initializeFails = true;
      const lesson = new FakeLesson();
      const { lms, course } = launch(version, {
        data: { launchData: lesson.text },
        fail: (call) => (call === 'initialize' && initializeFails ? (initializeFails = false, '101')
                                                                   : null),
      });
      assert.equal(course.launchLesson, null);
      course.attach(lesson);
      assert.equal(lms.callsOf('initialize').length, 2);
      assert.equal(outcomeOf(version, lms.lastCommit()).status, 'incomplete');
      assert.equal(lesson.announced.length, 1);
    });

    it('leaves an element the platform does not keep, without a word', () => {
      const notKept = version === '1.2' ? '401' : '402';
      const { lms, course } = launch(version, {
        fail: (call, element) => (call === 'set' && element === names.min ? notKept : null),
      });
      const lesson = new FakeLesson();
      course.attach(lesson);
      lesson.nextTask();
      lesson.nextTask();
      assert.equal(lms.callsOf('set').filter(([element]) => element === names.min).length, 1);
      assert.deepEqual(lesson.announced, []);
      assert.equal(lms.lastCommit().get(names.raw), '0');
    });
  });

  describe(`SCORM ${version}: the data model's limits`, () => {
    // Seventeen tasks, each checked with a code of the longest length: the progress passes
    // 4096 characters.
    const manyTasks = Array.from({ length: 17 }, (_, n) => `4.${n}`);

    it(`keeps cmi.suspend_data within ${names.longestSuspendData} characters`, () => {
      const lesson = new FakeLesson({ tasks: manyTasks });
      const { lms, course } = launch(version, { data: { launchData: lesson.text } });
      course.attach(lesson);
      for (let n = 0; n < manyTasks.length; ++n) {
        lesson.check(false, longestCode);
        lesson.nextTask();
      }
      assert.ok(lesson.progress().length > 4096);
      for (const values of lms.commits) {
        assert.ok((values.get(names.suspendData) ?? '').length <= names.longestSuspendData);
      }
      if (version === '1.2') {
        assert.equal(lesson.announced.length, 1);
        assert.match(lesson.announced[0], /cmi\.suspend_data: \d+ > 4096/);
      } else {
        assert.equal(lms.lastCommit().get(names.suspendData), lesson.progress());
        assert.deepEqual(lesson.announced, []);
      }
      // Each response is the longest code, which fits.
      assert.equal(lms.lastCommit().get(`cmi.interactions.16.${names.response}`),
                   responseOf(version, longestCode));
    });

    it(`leaves out a response longer than ${names.longestResponse} characters`, () => {
      const lesson = new FakeLesson();
      const { lms, course } = launch(version, { data: { launchData: lesson.text } });
      course.attach(lesson);
      lesson.check(false, `avl1.${'B'.repeat(names.longestResponse)}`);
      assert.equal(lms.lastCommit().get(`cmi.interactions.0.${names.response}`), undefined);
      assert.equal(lms.lastCommit().get('cmi.interactions.0.result'), wrong);
    });
  });
}
