// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the table of scenarios (scenarios/index.mjs) in one engine: each scenario is a test of
// its own that opens the page afresh with the scenario's options, or is skipped with the reason
// printed, where the engine lacks what the scenario needs or the scenario names the engine.

import { after, before, test } from 'node:test';

import { scenarios } from '../scenarios/index.mjs';

// Why this engine cannot run this scenario, or null.
export function skipReason(engine, scenario) {
  for (const need of scenario.needs ?? []) {
    if (engine.lacks[need]) return `${engine.name}: ${engine.lacks[need]}`;
  }
  const named = scenario.skip?.[engine.name];
  return named ? `${engine.name}: ${named}` : null;
}

export function runScenarios(engine) {
  before(() => engine.start());
  after(() => engine.stop());
  for (const scenario of scenarios) {
    const reason = skipReason(engine, scenario);
    const options = { skip: reason ?? false, timeout: scenario.timeout ?? 120_000 };
    test(`${scenario.group}: ${scenario.name}`, options, async (t) => {
      const context = { engine, t };
      if (scenario.opens === false) {
        await scenario.run(context);
        return;
      }
      const boardPage = await engine.open(scenario.options);
      try {
        await scenario.run(boardPage, context);
      } finally {
        await boardPage.close();
      }
    });
  }
}
