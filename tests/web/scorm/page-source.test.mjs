// SPDX-License-Identifier: GPL-3.0-or-later

// The page puts its own file together again from its template and the parts its document holds.
// assemble-page.mjs builds a small page around own-page.js; the joined module script itself,
// run over the parts an HTML parser gives its document, must give back the file's bytes. So must
// the real page, where it has been built.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, it } from 'node:test';

import { fillPage, readBackProblem, readPageParts } from '../../../src/web/page/page-source.js';
import { pageDocument } from './support/page-document.mjs';

const source = (path) => new URL(`../../../${path}`, import.meta.url).pathname;
const template = readFileSync(source('src/web/page/page.html'), 'utf8');
const builtPage = source('build/web/avl-board.html');
const directory = mkdtempSync(join(tmpdir(), 'page-source-'));
after(() => rmSync(directory, { recursive: true }));

const fills = { POLICY: "default-src 'none'", STYLE: '\nbody { margin: 0 }\n',
                CLASSIC_SCRIPT: '\nvar x = 1;\n', WASM_GZIP_BASE64: 'H4sIAAAA',
                MODULE_SCRIPT: '\nconst y = 2;\n' };

// The module script of an assembled page: the page's own code, joined into one script.
function moduleScriptOf(html) {
  return readPageParts(pageDocument(html)).MODULE_SCRIPT;
}

// Assembles a page from the real template and small parts around own-page.js; the output file's
// path, or the failed run.
function assemble({ style = 'body { color: #123 }\n' } = {}) {
  const files = {
    style: ['page.css', style],
    'classic-script': ['board.js', 'var createBoardModule = () => "Übung";\n'],
    wasm: ['board.wasm', Buffer.from([0, 97, 115, 109, 1, 0, 0, 0, 255, 254])],
  };
  const args = [source('src/web/assemble-page.mjs'), '--page', source('src/web/page/page.html'),
                '--module-script', source('src/web/page/own-page.js')];
  for (const [option, [name, content]] of Object.entries(files)) {
    writeFileSync(join(directory, name), content);
    args.push(`--${option}`, join(directory, name));
  }
  const output = join(directory, 'page.html');
  args.push('--output', output);
  return { output, run: spawnSync(process.execPath, args, { encoding: 'utf8' }) };
}

describe('filling the page\'s template', () => {
  it('fills every marker in one pass: a part may hold a marker\'s text', () => {
    const page = fillPage(template, { ...fills, STYLE: 'a {{MODULE_SCRIPT}} b {{STYLE}}' });
    assert.ok(page.includes('<style>a {{MODULE_SCRIPT}} b {{STYLE}}</style>'));
    assert.ok(page.includes('<script type="module">\nconst y = 2;\n</script>'));
  });

  it('needs each marker once in the template, and a text for each', () => {
    assert.throws(() => fillPage(template.replace('{{STYLE}}', ''), fills), /needs \{\{STYLE\}\} once/);
    assert.throws(() => fillPage(`${template}{{POLICY}}`, fills), /needs \{\{POLICY\}\} once/);
    const { WASM_GZIP_BASE64: _, ...lacking } = fills;
    assert.throws(() => fillPage(template, lacking), /no WASM_GZIP_BASE64/);
  });

  for (const [marker, text, readsBack] of [
    ['STYLE', 'a {}\r\nb {}', false],
    ['MODULE_SCRIPT', 'const nul = "\0";', false],
    ['POLICY', "script-src 'self' & more", false],
    ['POLICY', 'script-src "self"', false],
    ['POLICY', "default-src 'none'; script-src 'sha256-abc+/='", true],
    ['STYLE', 'a::after { content: "&amp; <b>" }', true],
  ]) {
    it(`knows that ${JSON.stringify(text)} as ${marker} ${readsBack ? 'reads' : 'does not read'} ` +
       'back', () => {
      assert.equal(readBackProblem(marker, text) === '', readsBack);
    });
  }
});

describe('reading the parts from the document', () => {
  const page = fillPage(template, fills);

  it('finds each part in its element', () => {
    assert.deepEqual(readPageParts(pageDocument(page)), fills);
  });

  for (const [what, changed, marker] of [
    ['a second script without a type', page.replace('</body>', '<script>x()</script>\n</body>'),
     'CLASSIC_SCRIPT'],
    ['no style sheet', page.replace(/<style>[\s\S]*?<\/style>/, ''), 'STYLE'],
    ['no policy', page.replace(/<meta http-equiv[^>]*>/, ''), 'POLICY'],
  ]) {
    it(`refuses a document with ${what}`, () => {
      assert.throws(() => readPageParts(pageDocument(changed)), new RegExp(`for ${marker}`));
    });
  }
});

describe('the page\'s own file, put together again', () => {
  it('is the assembled file, byte for byte, by the joined module script itself', () => {
    const { output, run } = assemble({ style: '/* {{MODULE_SCRIPT}} Ünïcödé ✓ */\nbody {}\n' });
    assert.equal(run.status, 0, run.stderr);
    const file = readFileSync(output);
    const html = file.toString('utf8');
    // The script the browser runs, with the document its parser gives.
    const moduleScript = moduleScriptOf(html);
    assert.doesNotMatch(moduleScript, /<\/script|<!--/i);
    const ownBytes = new Function('document', `${moduleScript}\nreturn ownPageBytes(document);`);
    assert.deepEqual(Buffer.from(ownBytes(pageDocument(html))), file);
  });

  it('holds the template the page was filled from', () => {
    const { output, run } = assemble();
    assert.equal(run.status, 0, run.stderr);
    const moduleScript = moduleScriptOf(readFileSync(output, 'utf8'));
    const embedded = new Function(`${moduleScript}\nreturn pageTemplate;`)();
    assert.equal(embedded, template);
  });

  it('stops the build where a part would not read back', () => {
    const { run } = assemble({ style: 'a {}\r\nb {}\n' });
    assert.notEqual(run.status, 0);
    assert.match(run.stderr, /STYLE would not read back/);
  });

  it('is the built page, byte for byte', { skip: !existsSync(builtPage) &&
     'the page has not been built (scripts/web.sh)' }, () => {
    const file = readFileSync(builtPage);
    const parts = readPageParts(pageDocument(file.toString('utf8')));
    assert.deepEqual(Buffer.from(fillPage(template, parts)), file);
  });
});
