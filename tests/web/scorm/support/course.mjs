// SPDX-License-Identifier: GPL-3.0-or-later

// A page launched by a platform in these tests: the platform's window with its API (the LMS
// stand-in), the page's frame inside it, and the course code connected in that frame. Beside it,
// each SCORM version's elements read back into one outcome, so that a scenario is written once
// for both versions.

import { connectCourse } from '../../../../src/web/page/course-link.js';
import { apiCalls, LmsStandIn } from './lms-stand-in.mjs';
import { WindowStandIn } from './window-stand-in.mjs';

export const versions = ['1.2', '2004'];

// What the platform knows before the session, in the version's data model. mastery: the
// platform's own, in percent.
export function platformData(version, { launchData, entry, review = false, noCredit = false,
                                        suspendData, mastery, interactions } = {}) {
  const cmi = {};
  if (launchData !== undefined) cmi.launch_data = launchData;
  if (suspendData !== undefined) cmi.suspend_data = suspendData;
  if (interactions !== undefined) cmi.interactions = interactions;
  if (version === '1.2') {
    cmi.core = { lesson_mode: review ? 'review' : 'normal', credit: noCredit ? 'no-credit' : 'credit' };
    if (entry !== undefined) cmi.core.entry = entry;
    if (mastery !== undefined) cmi.student_data = { mastery_score: String(mastery) };
  } else {
    cmi.mode = review ? 'review' : 'normal';
    cmi.credit = noCredit ? 'no-credit' : 'credit';
    if (entry !== undefined) cmi.entry = entry;
    if (mastery !== undefined) cmi.scaled_passing_score = String(mastery / 100);
  }
  return { cmi };
}

// The page in a frame of the platform's window, connected.
export function launch(version, { data = {}, fail } = {}) {
  const lms = new LmsStandIn(version, { data: platformData(version, data), fail });
  const lmsWindow = new WindowStandIn();
  lmsWindow[apiCalls[version].name] = lms.api;
  const page = new WindowStandIn({ parent: lmsWindow });
  const course = connectCourse(page, { tr: (german) => german });
  return { lms, page, course };
}

// The elements of each version the scenarios read.
export const elements = {
  '1.2': { raw: 'cmi.core.score.raw', min: 'cmi.core.score.min', max: 'cmi.core.score.max',
           status: 'cmi.core.lesson_status', location: 'cmi.core.lesson_location',
           exit: 'cmi.core.exit', suspendData: 'cmi.suspend_data', response: 'student_response',
           wrong: 'wrong', longestSuspendData: 4096, longestResponse: 255 },
  2004: { raw: 'cmi.score.raw', min: 'cmi.score.min', max: 'cmi.score.max',
          status: 'cmi.completion_status', location: 'cmi.location', exit: 'cmi.exit',
          suspendData: 'cmi.suspend_data', response: 'learner_response', wrong: 'incorrect',
          longestSuspendData: 64000, longestResponse: 250 },
};

// The response a version's interaction holds for a layout code.
export function responseOf(version, code) {
  return version === '1.2' ? code : `[.]${code}`;
}

// One commit's values as one outcome: the status (incomplete, completed, passed, failed),
// the score, whether the platform is to resume, where, the progress and the interactions.
export function outcomeOf(version, values) {
  const names = elements[version];
  let status = values.get(names.status);
  let resumable = values.get(names.exit) === 'suspend';
  if (version === '1.2') {
    if (!resumable && values.get(names.exit) !== '') throw new Error('cmi.core.exit is neither');
  } else {
    const success = values.get('cmi.success_status');
    if (status === 'completed' && success !== 'unknown') status = success;
    if (status === 'incomplete' && success !== 'unknown') throw new Error(`incomplete yet ${success}`);
    if (!resumable && values.get(names.exit) !== 'normal') throw new Error('cmi.exit is neither');
    const scaled = Number(values.get('cmi.score.scaled'));
    if (scaled * 100 !== Number(values.get(names.raw))) throw new Error('scaled and raw differ');
  }
  const interactions = [];
  for (let n = 0; values.has(`cmi.interactions.${n}.id`); ++n) {
    const field = (name) => values.get(`cmi.interactions.${n}.${name}`);
    interactions.push({ id: field('id'), type: field('type'), response: field(names.response),
                        result: field('result') });
  }
  return {
    status,
    score: Number(values.get(names.raw)),
    range: [values.get(names.min), values.get(names.max)],
    resumable,
    location: values.get(names.location),
    suspendData: values.get(names.suspendData),
    interactions,
  };
}
