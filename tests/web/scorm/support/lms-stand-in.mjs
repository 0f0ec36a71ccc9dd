// SPDX-License-Identifier: GPL-3.0-or-later

// A learning platform's SCORM API for the page's course code, without a browser: scorm-again's
// Scorm12API or Scorm2004API (which checks every element and value against the data model),
// behind a thin layer that records every call, and at every commit the values the page set
// until then, and that can make chosen calls fail as a platform's may.

import { Scorm12API } from 'scorm-again/scorm12';
import { Scorm2004API } from 'scorm-again/scorm2004';

export const apiCalls = {
  '1.2': { name: 'API', make: (settings) => new Scorm12API(settings),
           initialize: 'LMSInitialize', finish: 'LMSFinish', commit: 'LMSCommit',
           get: 'LMSGetValue', set: 'LMSSetValue', lastError: 'LMSGetLastError',
           errorString: 'LMSGetErrorString', diagnostic: 'LMSGetDiagnostic' },
  2004: { name: 'API_1484_11', make: (settings) => new Scorm2004API(settings),
          initialize: 'Initialize', finish: 'Terminate', commit: 'Commit',
          get: 'GetValue', set: 'SetValue', lastError: 'GetLastError',
          errorString: 'GetErrorString', diagnostic: 'GetDiagnostic' },
};

export class LmsStandIn {
  // version '1.2' or '2004'; data: the platform's values before the session, as scorm-again
  // loads them ({ cmi: { ... } }); fail(call, element): an error code for a call that is to
  // fail, or null.
  constructor(version, { data = {}, fail = () => null } = {}) {
    const calls = apiCalls[version];
    this.version = version;
    this.library = calls.make({ logLevel: 5, autocommit: false });
    this.library.loadFromJSON(data.cmi ?? {}, 'cmi');
    this.fail = fail;
    this.calls = [];        // [call, element?, value?] as they came
    this.values = new Map();  // what the page set and the platform accepted
    this.commits = [];      // a copy of `values` at every accepted commit
    this.injected = null;   // the error code of the last call made to fail
    const forward = (call) => (...args) => {
      this.calls.push([call, ...args]);
      const code = this.fail(call, args[0]);
      if (code) {
        this.injected = code;
        return 'false';
      }
      this.injected = null;
      const result = this.library[calls[call]](...args);
      if (call === 'set' && result === 'true') this.values.set(args[0], String(args[1]));
      if (call === 'commit' && result === 'true') this.commits.push(new Map(this.values));
      return result;
    };
    this.api = {};
    for (const call of ['initialize', 'finish', 'commit', 'get', 'set']) {
      this.api[calls[call]] = forward(call);
    }
    this.api[calls.lastError] = () => this.injected ?? this.library[calls.lastError]();
    this.api[calls.errorString] = (code) => this.library[calls.errorString](code);
    this.api[calls.diagnostic] = (code) => this.library[calls.diagnostic](code);
  }

  // The calls of one kind ('set', 'commit', ...), without their kind.
  callsOf(call) {
    return this.calls.filter(([made]) => made === call).map(([, ...args]) => args);
  }

  lastCommit() {
    return this.commits.at(-1);
  }

  // What the platform holds for an element now, as it would answer.
  holds(element) {
    return this.library[apiCalls[this.version].get](element);
  }
}
