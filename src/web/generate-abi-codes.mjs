// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the numbers that the board's C interface and the page pass each other, from their one
// source (abi-codes.json): a C++ header of enumerations for BoardExports.cpp, and a JavaScript
// module of frozen objects for the page. Neither is written by hand, so the two cannot disagree.
//
// Usage: node generate-abi-codes.mjs --source abi-codes.json --header AbiCodes.h --module abi-codes.js

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

function parseArguments(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || i + 1 >= argv.length) throw new Error(`bad argument ${argv[i]}`);
    options[argv[i].slice(2)] = argv[i + 1];
  }
  for (const needed of ['source', 'header', 'module']) {
    if (!options[needed]) throw new Error(`missing --${needed}`);
  }
  return options;
}

const identifier = /^[A-Za-z][A-Za-z0-9]*$/;

// Every name an identifier, every value a distinct non-negative integer (a power of two for
// flags), so that both languages can spell them and no two mean the same.
function checked(source) {
  for (const [group, { values, flags }] of Object.entries(source.codes)) {
    if (!identifier.test(group)) throw new Error(`bad group name ${group}`);
    const seen = new Set();
    for (const [name, value] of Object.entries(values)) {
      if (!identifier.test(name)) throw new Error(`${group}: bad name ${name}`);
      if (!Number.isInteger(value) || value < 0) throw new Error(`${group}.${name}: bad value`);
      if (flags && (value & (value - 1)) !== 0) throw new Error(`${group}.${name}: not one bit`);
      if (seen.has(value)) throw new Error(`${group}.${name}: value ${value} taken twice`);
      seen.add(value);
    }
  }
  return source;
}

const generated = 'Generated from abi-codes.json by generate-abi-codes.mjs: do not edit.';

function header(source) {
  const lines = ['// SPDX-License-Identifier: GPL-3.0-or-later', `// ${generated}`, '',
    '#pragma once', '', 'namespace avl::web::abi {', ''];
  for (const [group, { about, values }] of Object.entries(source.codes)) {
    lines.push(`// ${about}`, `enum class ${group} : int {`);
    for (const [name, value] of Object.entries(values)) lines.push(`  ${name} = ${value},`);
    lines.push('};', '');
  }
  lines.push('}  // namespace avl::web::abi', '');
  return lines.join('\n');
}

function module(source) {
  const lines = ['// SPDX-License-Identifier: GPL-3.0-or-later', `// ${generated}`, ''];
  for (const [group, { about, values }] of Object.entries(source.codes)) {
    const entries = Object.entries(values).map(([name, value]) => `${name}: ${value}`);
    lines.push(`// ${about}`, `export const ${group} = Object.freeze({ ${entries.join(', ')} });`, '');
  }
  return lines.join('\n');
}

function writeIfChanged(path, text) {
  mkdirSync(dirname(path), { recursive: true });
  let old = null;
  try {
    old = readFileSync(path, 'utf8');
  } catch {
    // not written yet
  }
  if (old !== text) writeFileSync(path, text);
}

const options = parseArguments(process.argv.slice(2));
const source = checked(JSON.parse(readFileSync(options.source, 'utf8')));
writeIfChanged(options.header, header(source));
writeIfChanged(options.module, module(source));
