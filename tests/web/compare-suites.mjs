// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the core's test suite twice, built natively and built to WebAssembly (the whole suite in
// one node process), and checks that both ran the same tests and that every one of them passed.
//
// Usage: node compare-suites.mjs <native avl_core_tests> <avl_core_tests.js>

import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

function run(command, args, report) {
  const result = spawnSync(command, [...args, `--gtest_output=json:${report}`],
                           { stdio: ['ignore', 'ignore', 'inherit'] });
  if (result.error) throw result.error;
  const suites = JSON.parse(readFileSync(report, 'utf8')).testsuites;
  const tests = new Map();
  for (const suite of suites) {
    for (const test of suite.testsuite) {
      const passed = test.result === 'COMPLETED' && !test.failures;
      tests.set(`${suite.name}.${test.name}`, passed);
    }
  }
  return { status: result.status, tests };
}

const [nativeProgram, wasmProgram] = process.argv.slice(2);
if (!nativeProgram || !wasmProgram) {
  console.error('usage: node compare-suites.mjs <native avl_core_tests> <avl_core_tests.js>');
  process.exit(2);
}
const folder = mkdtempSync(join(tmpdir(), 'avl-suites-'));
try {
  const native = run(nativeProgram, [], join(folder, 'native.json'));
  const wasm = run(process.execPath, ['--no-experimental-fetch', wasmProgram],
                   join(folder, 'wasm.json'));
  const problems = [];
  for (const [name, passed] of native.tests) {
    if (!wasm.tests.has(name)) problems.push(`${name}: not run under node`);
    if (!passed) problems.push(`${name}: failed natively`);
  }
  for (const [name, passed] of wasm.tests) {
    if (!native.tests.has(name)) problems.push(`${name}: run under node only`);
    if (!passed) problems.push(`${name}: failed under node`);
  }
  if (native.status !== 0) problems.push(`the native suite exited with ${native.status}`);
  if (wasm.status !== 0) problems.push(`the suite under node exited with ${wasm.status}`);
  const passedBoth = [...native.tests].filter(([name, passed]) => passed && wasm.tests.get(name));
  console.log(`core suite: ${native.tests.size} tests natively, ${wasm.tests.size} under node ` +
              `(WebAssembly, one process); ${passedBoth.length} passed in both`);
  for (const problem of problems) console.log(`  ${problem}`);
  process.exit(problems.length === 0 ? 0 : 1);
} finally {
  rmSync(folder, { recursive: true, force: true });
}
