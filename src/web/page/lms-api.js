// SPDX-License-Identifier: GPL-3.0-or-later

// The learning platform's SCORM API, where the page runs inside one: an object that the
// platform puts on one of the windows around the page's frame, API for SCORM 1.2 and
// API_1484_11 for SCORM 2004. It is looked for on the page's own window and up the chain of its
// parents, then on the window that opened it and that window's parents. A window of another
// origin (and every window around a file:// page or a sandboxed frame) throws a SecurityError
// when asked: such a window holds no API for the page, and the search goes on past it.

// How far up the chain of parents the search goes from each start.
const mostParentLevels = 10;

// The two APIs, the newer first where a window holds both, with a function each must have.
const lmsApis = [
  { version: '2004', name: 'API_1484_11', mustHave: 'Initialize' },
  { version: '1.2', name: 'API', mustHave: 'LMSInitialize' },
];

// What reading a property of another window gives: its value, or undefined where it throws.
function askWindow(win, property) {
  try {
    return win[property];
  } catch {
    return undefined;
  }
}

function apiOn(win) {
  for (const { version, name, mustHave } of lmsApis) {
    const api = askWindow(win, name);
    if (api && typeof askWindow(api, mustHave) === 'function') return { version, api };
  }
  return null;
}

function apiUpFrom(start) {
  let win = start;
  for (let level = 0; win && level <= mostParentLevels; ++level) {
    const found = apiOn(win);
    if (found) return found;
    const parent = askWindow(win, 'parent');
    if (!parent || parent === win) break;
    win = parent;
  }
  return null;
}

// { version: '1.2' | '2004', api } for the nearest API around the window, or null where there is
// none.
export function findLmsApi(win) {
  return apiUpFrom(win) ?? apiUpFrom(askWindow(win, 'opener'));
}
