// SPDX-License-Identifier: GPL-3.0-or-later

// The zip archives the page writes: read back by a strict reader of our own and by Debian's
// unzip, every CRC-32 checked; entries sorted, one fixed date, the same bytes every time.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { crc32, zipStored } from '../../../src/web/page/zip-writer.js';
import { readZip } from './support/zip-reader.mjs';

const text = (value) => new TextEncoder().encode(value);
const everyByte = Uint8Array.from({ length: 512 }, (_, n) => n % 256);
const files = [
  { name: 'page.html', bytes: text('<!DOCTYPE html>\n<p>Übung</p>\n') },
  { name: 'imsmanifest.xml', bytes: text('<manifest/>\n') },
  { name: 'empty', bytes: new Uint8Array(0) },
  { name: 'folder/every-byte.bin', bytes: everyByte },
];

function unzipAvailable() {
  try {
    execFileSync('unzip', ['-v'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

describe('CRC-32', () => {
  for (const [input, expected] of [
    ['', 0],
    ['123456789', 0xcbf43926],
    ['The quick brown fox jumps over the lazy dog', 0x414fa339],
  ]) {
    it(`of ${JSON.stringify(input)} is ${expected.toString(16)}`, () => {
      assert.equal(crc32(text(input)), expected);
    });
  }
});

describe('a stored zip', () => {
  it('holds every file as it was, sorted by name, stored, with one fixed date', () => {
    const entries = readZip(zipStored(files));
    assert.deepEqual(entries.map(({ name }) => name),
                     ['empty', 'folder/every-byte.bin', 'imsmanifest.xml', 'page.html']);
    for (const entry of entries) {
      const file = files.find(({ name }) => name === entry.name);
      assert.deepEqual(entry.bytes, file.bytes);
      assert.equal(entry.method, 0);
      assert.equal(entry.flags, 0);
      // 1980-01-01 00:00:00.
      assert.deepEqual([entry.date, entry.time], [(1 << 5) | 1, 0]);
    }
  });

  it('is read with its CRC-32 checked: a byte changed in a file is found', () => {
    const archive = zipStored(files);
    const at = Buffer.from(archive.buffer).indexOf('DOCTYPE');
    archive[at] ^= 1;
    assert.throws(() => readZip(archive), /page\.html: CRC-32 does not match/);
  });

  it('is the same bytes whatever order the files come in', () => {
    const once = zipStored(files);
    assert.deepEqual(zipStored([...files].reverse()), once);
    assert.deepEqual(zipStored(files.map(({ name, bytes }) => ({ name, bytes: bytes.slice() }))),
                     once);
  });

  it('unzips with Debian\'s unzip, which tests every CRC', { skip: !unzipAvailable() &&
     'unzip is not installed (scripts/install-deps.sh test installs it)' }, () => {
    const directory = mkdtempSync(join(tmpdir(), 'zip-writer-'));
    try {
      const archive = join(directory, 'files.zip');
      writeFileSync(archive, zipStored(files));
      const tested = execFileSync('unzip', ['-t', archive], { encoding: 'utf8' });
      assert.match(tested, /No errors detected/);
      for (const file of files) {
        const unzipped = execFileSync('unzip', ['-p', archive, file.name]);
        assert.deepEqual(new Uint8Array(unzipped), file.bytes);
      }
    } finally {
      rmSync(directory, { recursive: true });
    }
  });

  it('of no files at all is the end record alone', () => {
    assert.deepEqual(readZip(zipStored([])), []);
    assert.equal(zipStored([]).length, 22);
  });

  for (const name of ['', '/page.html', '../page.html', 'a/../../b', 'folder/', 'a//b', './a',
                      'a\\b', 'Übung.html', 'a b.html']) {
    it(`refuses a file named ${JSON.stringify(name)}`, () => {
      assert.throws(() => zipStored([{ name, bytes: text('x') }]), /cannot store/);
    });
  }

  it('refuses a name twice', () => {
    assert.throws(() => zipStored([files[0], { ...files[0] }]), /page\.html twice/);
  });
});
