// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page finds its course: a SCORM API around its frame (up the parents, then the
// opener, past windows that throw), an e-book host that speaks SPLICE, or nothing at all.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { connectCourse } from '../../../src/web/page/course-link.js';
import { findLmsApi } from '../../../src/web/page/lms-api.js';
import { FakeLesson } from './support/fake-lesson.mjs';
import { foreignWindow, WindowStandIn } from './support/window-stand-in.mjs';

const api12 = { LMSInitialize: () => 'true' };
const api2004 = { Initialize: () => 'true' };

// A chain of windows: the page's at the bottom, `levels` parents above it; above(n) is the
// window n levels up from the page.
function chain(levels) {
  const windows = [new WindowStandIn()];
  for (let n = 0; n < levels; ++n) windows.unshift(new WindowStandIn({ parent: windows[0] }));
  return { page: windows[0], above: (n) => windows[n] };
}

describe('the SCORM API around the page', () => {
  const placements = [
    { where: 'on the page\'s own window', levels: 0, at: 0, found: true },
    { where: 'on its parent', levels: 3, at: 1, found: true },
    { where: 'ten parents up', levels: 12, at: 10, found: true },
    { where: 'eleven parents up', levels: 12, at: 11, found: false },
  ];
  for (const { where, levels, at, found } of placements) {
    it(`is ${found ? '' : 'not '}found ${where}`, () => {
      const { page, above } = chain(levels);
      above(at).API = api12;
      assert.deepEqual(findLmsApi(page), found ? { version: '1.2', api: api12 } : null);
    });
  }

  it('is found on the opener and its parents', () => {
    const { page: openerFrame, above } = chain(2);
    above(2).API_1484_11 = api2004;
    const page = new WindowStandIn({ opener: openerFrame });
    assert.deepEqual(findLmsApi(page), { version: '2004', api: api2004 });
  });

  it('takes the nearer window\'s API, and 2004 where one window holds both', () => {
    const { page, above } = chain(2);
    above(2).API_1484_11 = api2004;
    above(1).API = api12;
    assert.equal(findLmsApi(page).api, api12);
    above(1).API_1484_11 = api2004;
    assert.equal(findLmsApi(page).version, '2004');
  });

  it('looks past a window of another origin', () => {
    const top = new WindowStandIn();
    top.API = api12;
    const page = new WindowStandIn({ parent: foreignWindow(top) });
    assert.deepEqual(findLmsApi(page), { version: '1.2', api: api12 });
  });

  it('is null, without an error, where every window around throws or holds none', () => {
    const page = new WindowStandIn({ parent: foreignWindow(), opener: foreignWindow() });
    assert.equal(findLmsApi(page), null);
    const sandboxed = new WindowStandIn();
    Object.defineProperty(sandboxed, 'opener', {
      get() { throw new DOMException('sandboxed', 'SecurityError'); } });
    assert.equal(findLmsApi(sandboxed), null);
  });

  it('takes no object without the API\'s calls', () => {
    const { page, above } = chain(1);
    above(1).API = { LMSInitialize: 'not a function' };
    above(1).API_1484_11 = {};
    assert.equal(findLmsApi(page), null);
  });
});

describe('a page alone', () => {
  for (const [where, page] of [
    ['at the top', new WindowStandIn()],
    ['opened from a file (every other window throws)',
     new WindowStandIn({ opener: foreignWindow() })],
  ]) {
    it(`runs alone ${where}`, () => {
      const course = connectCourse(page, { tr: (german) => german });
      assert.equal(course.kind, 'none');
      assert.equal(course.launchLesson, null);
      const lesson = new FakeLesson();
      course.attach(lesson);
      lesson.check(true);
      assert.deepEqual(lesson.announced, []);
      assert.deepEqual(page.posted, []);
    });
  }
});

describe('an e-book host speaking SPLICE', () => {
  // The page in a frame of the host's window, connected; the host's messages as it got them.
  function framed() {
    const host = new WindowStandIn();
    const page = new WindowStandIn({ parent: host });
    const course = connectCourse(page, { tr: (german) => german });
    return { host, page, course, request: host.posted[0]?.data };
  }

  it('asks its parent for the saved state at the start, for every host', () => {
    const { host, course, request } = framed();
    assert.equal(course.kind, 'splice');
    assert.equal(course.launchLesson, null);
    assert.equal(host.posted.length, 1);
    assert.equal(request.subject, 'SPLICE.getState');
    assert.equal(typeof request.message_id, 'string');
  });

  it('restores the state its parent answers, whether before or after the lesson is there', () => {
    const saved = new FakeLesson();
    saved.check(false);
    for (const answerFirst of [true, false]) {
      const { host, page, course, request } = framed();
      const lesson = new FakeLesson();
      const answer = () => page.receive({ subject: 'SPLICE.getState.response',
                                          message_id: request.message_id,
                                          state: saved.progress() }, host);
      if (answerFirst) answer();
      course.attach(lesson);
      if (!answerFirst) answer();
      assert.deepEqual(lesson.restored, [saved.progress()]);
      assert.deepEqual(lesson.state(), saved.state());
    }
  });

  it('ignores what does not come from its parent or answers another request', () => {
    const saved = new FakeLesson();
    const { host, page, course, request } = framed();
    const lesson = new FakeLesson();
    course.attach(lesson);
    const answer = { subject: 'SPLICE.getState.response', message_id: request.message_id,
                     state: saved.progress() };
    page.receive(answer, new WindowStandIn());
    page.receive(answer, page);
    page.receive({ ...answer, message_id: 'another' }, host);
    page.receive({ ...answer, subject: 'SPLICE.getState' }, host);
    page.receive('SPLICE.getState.response', host);
    assert.deepEqual(lesson.restored, []);
    // An empty state is nothing to restore; only the first answer counts.
    page.receive({ ...answer, state: null }, host);
    page.receive(answer, host);
    assert.deepEqual(lesson.restored, []);
  });

  it('leaves a late answer alone once the student has changed something', () => {
    const saved = new FakeLesson();
    saved.nextTask();
    const { host, page, course, request } = framed();
    const lesson = new FakeLesson();
    course.attach(lesson);
    lesson.check(true);
    page.receive({ subject: 'SPLICE.getState.response', message_id: request.message_id,
                   state: saved.progress() }, host);
    assert.deepEqual(lesson.restored, []);
  });

  it('says why an answered state cannot be restored', () => {
    const { host, page, course, request } = framed();
    const lesson = new FakeLesson();
    course.attach(lesson);
    page.receive({ subject: 'SPLICE.getState.response', message_id: request.message_id,
                   state: 'nonsense' }, host);
    assert.deepEqual(lesson.announced, ['Das ist kein Fortschritt.']);
  });

  it('reports the score from 0 to 1 and the progress after every check and every new task, ' +
     'and a reload restores it', () => {
    const { host, course } = framed();
    const lesson = new FakeLesson();
    course.attach(lesson);
    lesson.check(false);
    lesson.check(true);
    lesson.nextTask();
    const reports = host.posted.slice(1).map(({ data, targetOrigin }) => {
      assert.equal(data.subject, 'SPLICE.reportScoreAndState');
      assert.equal(targetOrigin, '*');
      return { score: data.score, state: data.state, id: data.message_id };
    });
    assert.deepEqual(reports.map(({ score }) => score), [0, 0.16, 0.16]);
    assert.equal(reports.at(-1).state, lesson.progress());
    assert.equal(new Set(reports.map(({ id }) => id)).size, reports.length);

    // The reload: a new page in the same host, answered with the state reported last.
    const again = framed();
    const reloaded = new FakeLesson();
    again.course.attach(reloaded);
    again.page.receive({ subject: 'SPLICE.getState.response',
                         message_id: again.request.message_id, state: reports.at(-1).state },
                       again.host);
    assert.deepEqual(reloaded.state(), lesson.state());
  });
});
