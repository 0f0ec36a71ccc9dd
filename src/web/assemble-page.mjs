// SPDX-License-Identifier: GPL-3.0-or-later

// Assembles the page into one self-contained HTML file: the style sheet, the board module's
// script, its WebAssembly (gzip-compressed, in base64, as a data block that the page unpacks with
// the browser's own DecompressionStream: the pictures in it shrink to a fraction), and the page's
// JavaScript modules joined into one module script, all written inline. The
// Content-Security-Policy names each inline script and style by its hash, so nothing else may
// run and nothing may be fetched.
//
// Usage: node assemble-page.mjs --page page.html --style page.css --classic-script board.js
//                               --wasm board.wasm --module-script main.js --output avl-board.html
//                               [--generated-modules DIR]
// A module that the page's sources import but that the build writes (the ABI codes) is read
// from DIR. The page's template itself is the module page-template.js, made here, so that the
// page can put its own file together again (see page/page-source.js).

import { createHash } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { constants, gzipSync } from 'node:zlib';

import { fillPage, readBackProblem } from './page/page-source.js';

function parseArguments(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!argv[i].startsWith('--') || i + 1 >= argv.length) throw new Error(`bad argument ${argv[i]}`);
    options[name] = argv[i + 1];
  }
  for (const needed of ['page', 'style', 'classic-script', 'wasm', 'module-script', 'output']) {
    if (!options[needed]) throw new Error(`missing --${needed}`);
  }
  return options;
}

const importPattern = /^import\s*\{[^}]*\}\s*from\s*'(\.\/[\w-]+\.js)';\s*$/;
const exportPattern = /^export\s+(?=(async\s+)?function\b|class\b|const\b|let\b)/;

// The modules reachable from the entry, each once, every module after those it imports. The
// modules share one scope once joined, so they import only named declarations and export only
// declarations; anything else stops the build. `made` holds the modules made here, by name.
function joinModules(entry, generatedDirectory, made) {
  const located = (importer, name) => {
    if (made.has(name)) return name;
    const beside = resolve(dirname(importer), name);
    if (!generatedDirectory || existsSync(beside)) return beside;
    return resolve(generatedDirectory, name);
  };
  const done = new Set();
  const parts = [];
  function visit(file, chain) {
    if (done.has(file)) return;
    if (chain.includes(file)) throw new Error(`import cycle: ${[...chain, file].join(' -> ')}`);
    const body = [];
    const text = made.get(file) ?? readFileSync(file, 'utf8');
    for (const [index, line] of text.split('\n').entries()) {
      const imported = line.match(importPattern);
      if (imported) {
        visit(located(file, imported[1]), [...chain, file]);
        continue;
      }
      if (/^\s*(import|export)\b/.test(line) && !exportPattern.test(line)) {
        throw new Error(`${file}:${index + 1}: only "import { names } from './file.js';" and ` +
                        `exported declarations can be joined: ${line}`);
      }
      body.push(line.replace(exportPattern, ''));
    }
    done.add(file);
    parts.push(`// ${file.split('/').pop()}\n${body.join('\n')}`);
  }
  visit(resolve(entry), []);
  return parts.join('\n');
}

function checkInline(text, what) {
  if (/<\/script|<!--|<\/style/i.test(text)) throw new Error(`${what} cannot be written inline`);
  return text;
}

function hashSource(text) {
  return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

// Text for a string literal in an inline script: no "</script" nor "<!--" can occur in it.
function scriptLiteral(text) {
  return JSON.stringify(text).replace(/</g, '\\u003c');
}

const options = parseArguments(process.argv.slice(2));
const template = readFileSync(options.page, 'utf8');
const madeModules = new Map([
  ['./page-template.js', `export const pageTemplate = ${scriptLiteral(template)};\n`],
]);
const style = checkInline(`\n${readFileSync(options.style, 'utf8')}`, options.style);
const classicScript = checkInline(`\n${readFileSync(options['classic-script'], 'utf8')}`,
                                  options['classic-script']);
const moduleScript = checkInline(`\n${joinModules(options['module-script'],
                                                 options['generated-modules'], madeModules)}\n`,
                                 options['module-script']);
const wasm = gzipSync(readFileSync(options.wasm), { level: constants.Z_BEST_COMPRESSION })
  .toString('base64');

// 'wasm-unsafe-eval' lets the page compile the board's WebAssembly.
const policy = [
  "default-src 'none'",
  `script-src ${hashSource(classicScript)} ${hashSource(moduleScript)} 'wasm-unsafe-eval'`,
  `style-src ${hashSource(style)}`,
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const fills = {
  POLICY: policy,
  STYLE: style,
  CLASSIC_SCRIPT: classicScript,
  WASM_GZIP_BASE64: wasm,
  MODULE_SCRIPT: moduleScript,
};
for (const [marker, text] of Object.entries(fills)) {
  const problem = readBackProblem(marker, text);
  if (problem) throw new Error(problem);
}
writeFileSync(options.output, fillPage(template, fills));
