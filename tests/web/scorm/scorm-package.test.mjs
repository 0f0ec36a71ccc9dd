// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's course package: a zip of imsmanifest.xml and the page. Each manifest is read back
// by xmllint (well-formed, its namespaces, schema version, launch data, mastery and the page it
// launches); the same lesson gives the same bytes, in the page's code and in the build's script.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, it } from 'node:test';

import { buildPackage, manifestOf, packageFileName, packagedPageName }
  from '../../../src/web/page/scorm-package.js';
import { readZip } from './support/zip-reader.mjs';

const directory = mkdtempSync(join(tmpdir(), 'scorm-package-'));
after(() => rmSync(directory, { recursive: true }));

const pageBytes = new TextEncoder().encode('<!DOCTYPE html>\n<title>avl-board</title>\n');
const lessonText = 'tasks=4.1,4.2,4.3.1,5.3.1;tries=3;mastery=80';

function xmllintAvailable() {
  try {
    execFileSync('xmllint', ['--version'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}
const needsXmllint = { skip: !xmllintAvailable() &&
                       'xmllint is not installed (scripts/install-deps.sh test installs it)' };

// A manifest in a file, asked by XPath; elements are named by their local name, and their
// namespace asked for separately.
function manifestFile(text) {
  const file = join(directory, `manifest-${Math.random().toString(36).slice(2)}.xml`);
  writeFileSync(file, text);
  execFileSync('xmllint', ['--noout', file]);
  // xmllint ends what it prints with a line feed of its own.
  const xpath = (expression) => execFileSync('xmllint', ['--xpath', expression, file],
                                             { encoding: 'utf8' }).replace(/\n$/, '');
  const path = (names) => names.split('/').map((name) => `*[local-name()='${name}']`).join('/');
  return {
    text: (names) => xpath(`string(/${path(names)})`),
    count: (names) => Number(xpath(`count(/${path(names)})`)),
    namespace: (names) => xpath(`namespace-uri(/${path(names)})`),
    attribute: (names, attribute) => xpath(`string(/${path(names)}/@*[local-name()='${attribute}'])`),
  };
}

const versions = {
  '1.2': {
    namespace: 'http://www.imsproject.org/xsd/imscp_rootv1p1p2',
    adlcp: 'http://www.adlnet.org/xsd/adlcp_rootv1p2',
    schemaversion: '1.2',
    launchData: 'manifest/organizations/organization/item/datafromlms',
    mastery: 'manifest/organizations/organization/item/masteryscore',
    masteryText: (mastery) => String(mastery),
    scormType: 'scormtype',
  },
  2004: {
    namespace: 'http://www.imsglobal.org/xsd/imscp_v1p1',
    adlcp: 'http://www.adlnet.org/xsd/adlcp_v1p3',
    schemaversion: '2004 4th Edition',
    launchData: 'manifest/organizations/organization/item/dataFromLMS',
    mastery: 'manifest/organizations/organization/item/sequencing/objectives/primaryObjective/' +
             'minNormalizedMeasure',
    masteryText: (mastery) => ({ 0: '0', 7: '0.07', 80: '0.8', 100: '1' })[mastery],
    scormType: 'scormType',
  },
};

for (const [version, expected] of Object.entries(versions)) {
  describe(`the SCORM ${version} package`, () => {
    for (const mastery of [null, 0, 7, 80, 100]) {
      it(`says what it launches, with the mastery ${mastery}`, needsXmllint, () => {
        const { bytes, problem } = buildPackage({ lessonText, title: 'Rotationen', mastery,
                                                  version, pageBytes });
        assert.equal(problem, '');
        const entries = readZip(bytes);
        assert.deepEqual(entries.map(({ name }) => name), [packagedPageName, 'imsmanifest.xml']);
        assert.deepEqual(entries[0].bytes, pageBytes);
        const manifest = manifestFile(entries[1].bytes);
        assert.equal(manifest.namespace('manifest'), expected.namespace);
        assert.equal(manifest.text('manifest/metadata/schema'), 'ADL SCORM');
        assert.equal(manifest.text('manifest/metadata/schemaversion'), expected.schemaversion);
        assert.equal(manifest.text('manifest/organizations/organization/title'), 'Rotationen');
        assert.equal(manifest.text('manifest/organizations/organization/item/title'), 'Rotationen');
        assert.equal(manifest.text(expected.launchData), lessonText);
        assert.equal(manifest.namespace(expected.launchData), expected.adlcp);
        if (mastery === null) {
          assert.equal(manifest.count(expected.mastery), 0);
        } else {
          assert.equal(manifest.text(expected.mastery), expected.masteryText(mastery));
        }
        if (version === '2004' && mastery !== null) {
          assert.equal(manifest.attribute('manifest/organizations/organization/item/sequencing/' +
                                          'objectives/primaryObjective', 'satisfiedByMeasure'),
                       'true');
        }
        // The item launches the resource, and the resource is the page in the zip.
        const resource = 'manifest/resources/resource';
        assert.equal(manifest.attribute('manifest/organizations/organization/item', 'identifierref'),
                     manifest.attribute(resource, 'identifier'));
        assert.equal(manifest.attribute(resource, expected.scormType), 'sco');
        assert.equal(manifest.attribute(resource, 'href'), packagedPageName);
        assert.equal(manifest.attribute(`${resource}/file`, 'href'), packagedPageName);
        assert.equal(manifest.attribute('manifest/organizations', 'default'),
                     manifest.attribute('manifest/organizations/organization', 'identifier'));
      });
    }

    it('escapes every text it carries', needsXmllint, () => {
      const title = 'Übung 3: <Doppel> & "Rot" \'ation\'';
      const text = 'title=a&b<c>;tasks=4.1';
      const manifest = manifestFile(manifestOf({ lessonText: text, title, mastery: null, version }));
      assert.equal(manifest.text('manifest/organizations/organization/title'), title);
      assert.equal(manifest.text(expected.launchData), text);
    });

    it('is titled after the program where the lesson has no title', needsXmllint, () => {
      const manifest = manifestFile(manifestOf({ lessonText, title: '', mastery: null, version }));
      assert.equal(manifest.text('manifest/organizations/organization/title'), 'avl-board');
    });

    it('is the same bytes when built again, and another lesson\'s manifest is another', () => {
      const lesson = { lessonText, title: 'Rotationen', mastery: 80, version, pageBytes };
      assert.deepEqual(buildPackage(lesson).bytes, buildPackage({ ...lesson }).bytes);
      const identifier = (text) => /<manifest identifier="([^"]+)"/.exec(
        manifestOf({ ...lesson, lessonText: text }))[1];
      assert.equal(identifier(lessonText), identifier(lessonText));
      assert.notEqual(identifier(lessonText), identifier('tasks=4.1'));
    });

    for (const [what, change, message] of [
      ['no lesson', { lessonText: '' }, /needs a lesson/],
      ['a launch data too long', { lessonText: `tasks=${'4.1,'.repeat(1400)}4.1` },
       /longer than SCORM/],
      ['a mastery above 100', { mastery: 101 }, /no mastery score 101/],
      ['a mastery that is no whole number', { mastery: 80.5 }, /no mastery score 80\.5/],
    ]) {
      it(`refuses ${what}`, () => {
        assert.throws(() => buildPackage({ lessonText, title: '', mastery: null, version,
                                           pageBytes, ...change }), message);
      });
    }
  });
}

describe('a lesson whose progress could outgrow SCORM 1.2', () => {
  const refusal = 'Diese Lektion passt nicht in ein SCORM-1.2-Paket.';
  it('has no 1.2 package, and the reason why', () => {
    assert.deepEqual(buildPackage({ lessonText, title: '', mastery: null, version: '1.2',
                                    pageBytes, scorm12Refusal: refusal }),
                     { bytes: null, problem: refusal });
  });
  it('has a 2004 package', () => {
    const { bytes, problem } = buildPackage({ lessonText, title: '', mastery: null,
                                              version: '2004', pageBytes, scorm12Refusal: refusal });
    assert.equal(problem, '');
    assert.equal(readZip(bytes).length, 2);
  });
  it('refuses a version that is none', () => {
    assert.throws(() => buildPackage({ lessonText, title: '', mastery: null, version: '3',
                                       pageBytes }), /no SCORM version 3/);
  });
});

describe('the build\'s packages', () => {
  it('are the packages the page\'s code builds, for both versions', () => {
    const page = join(directory, 'page.html');
    writeFileSync(page, pageBytes);
    execFileSync(process.execPath, [
      new URL('../../../src/web/write-packages.mjs', import.meta.url).pathname,
      '--page', page, '--lesson', lessonText, '--title', 'Rotationen', '--mastery', '80',
      '--output-dir', directory]);
    for (const version of ['1.2', '2004']) {
      const written = readFileSync(join(directory, packageFileName(version)));
      const built = buildPackage({ lessonText, title: 'Rotationen', mastery: 80, version,
                                   pageBytes });
      assert.deepEqual(new Uint8Array(written), built.bytes);
    }
    assert.deepEqual([packageFileName('1.2'), packageFileName('2004')],
                     ['avl-board-scorm12.zip', 'avl-board-scorm2004.zip']);
  });
});
