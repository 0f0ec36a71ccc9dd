// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the numbers that the board's C interface and the page pass each other, from their one
// source (abi-codes.json): a C++ header of enumerations for the C interface, with the conversions
// to and from the board's own enumerations where a group names one, and a JavaScript module of
// frozen objects for the page. None of it is written by hand, so the three cannot disagree.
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

// A value is its code, or { code, core } where the group names an enumeration of the board's.
function codeOf(value) {
  return typeof value === 'object' ? value.code : value;
}

// Every name an identifier, every value a distinct non-negative integer (a power of two for
// flags), so that both languages can spell them and no two mean the same; a group that names the
// board's enumeration names its counterpart for every value, and its fallback is one of its own.
function checked(source) {
  for (const [group, { values, flags, core, fallback }] of Object.entries(source.codes)) {
    if (!identifier.test(group)) throw new Error(`bad group name ${group}`);
    const seen = new Set();
    for (const [name, value] of Object.entries(values)) {
      const code = codeOf(value);
      if (!identifier.test(name)) throw new Error(`${group}: bad name ${name}`);
      if (!Number.isInteger(code) || code < 0) throw new Error(`${group}.${name}: bad value`);
      if (flags && (code & (code - 1)) !== 0) throw new Error(`${group}.${name}: not one bit`);
      if (seen.has(code)) throw new Error(`${group}.${name}: value ${code} taken twice`);
      if (core && !(typeof value === 'object' && identifier.test(value.core))) {
        throw new Error(`${group}.${name}: no counterpart in ${core}`);
      }
      seen.add(code);
    }
    if (core && !flags && !(fallback in values)) throw new Error(`${group}: no fallback`);
  }
  return source;
}

const generated = 'Generated from abi-codes.json by generate-abi-codes.mjs: do not edit.';

function header(source) {
  const includes = [...new Set(Object.values(source.codes).filter((group) => group.include)
    .map((group) => group.include))].sort();
  const lines = ['// SPDX-License-Identifier: GPL-3.0-or-later', `// ${generated}`, '',
    '#pragma once', '', ...includes.map((file) => `#include "${file}"`), '',
    'namespace avl::web::abi {', ''];
  for (const [group, { about, values, core, flags, fallback }] of Object.entries(source.codes)) {
    lines.push(`// ${about}`, `enum class ${group} : int {`);
    for (const [name, value] of Object.entries(values)) lines.push(`  ${name} = ${codeOf(value)},`);
    lines.push('};', '');
    if (!core) continue;
    const entries = Object.entries(values);
    if (flags) {
      // The page passes the board's own bits as they are.
      const same = entries.map(([name, { core: counterpart }]) =>
        `    static_cast<unsigned>(${group}::${name}) == static_cast<unsigned>(${core.replace(/::\w+$/, '')}::${counterpart})`);
      lines.push(`static_assert(\n${same.join(' &&\n')},`, `    "the page passes ${group} as the board's own bits");`, '');
      continue;
    }
    // From the page: a code it does not know reads as the fallback.
    const reader = `${group[0].toLowerCase()}${group.slice(1)}FromPage`;
    lines.push(`inline ${core} ${reader}(int code) {`, `  switch (static_cast<${group}>(code)) {`);
    for (const [name, { core: counterpart }] of entries) {
      lines.push(`    case ${group}::${name}:`, `      return ${core}::${counterpart};`);
    }
    lines.push('  }', `  return ${core}::${values[fallback].core};`, '}', '');
    // To the page: every value of the board's has its code, or the build warns.
    lines.push(`inline int toPage(${core} value) {`, '  switch (value) {');
    for (const [name, { core: counterpart }] of entries) {
      lines.push(`    case ${core}::${counterpart}:`, `      return static_cast<int>(${group}::${name});`);
    }
    lines.push('  }', `  return static_cast<int>(${group}::${fallback});`, '}', '');
  }
  lines.push('}  // namespace avl::web::abi', '');
  return lines.join('\n');
}

function module(source) {
  const lines = ['// SPDX-License-Identifier: GPL-3.0-or-later', `// ${generated}`, ''];
  for (const [group, { about, values }] of Object.entries(source.codes)) {
    const entries = Object.entries(values).map(([name, value]) => `${name}: ${codeOf(value)}`);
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
