// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson as a course package: a zip with the manifest that tells a learning platform what to
// launch (imsmanifest.xml) and the page itself. The manifest carries the lesson's text as the
// launch data, so the platform hands it back to the page when it starts it, the lesson's title,
// and its mastery score, where it has one, in the form each SCORM version knows. The page writes
// packages with this (from its own bytes, own-page.js), and so does the build, under node, for
// the default lesson (write-packages.mjs): the same lesson gives the same bytes.

import { crc32, zipStored } from './zip-writer.js';

// The page's name inside a package.
export const packagedPageName = 'avl-board.html';
// The title of a lesson that has none.
const untitled = 'avl-board';
// The longest launch data each version's platform must keep, in characters.
const longestLaunchData = { '1.2': 4096, 2004: 4000 };

export const scormVersions = ['1.2', '2004'];

// The package's file name for a SCORM version.
export function packageFileName(version) {
  return `avl-board-scorm${version.replace('.', '')}.zip`;
}

function xmlEscaped(text) {
  return String(text).replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;',
                                                    '"': '&quot;', "'": '&apos;' })[c]);
}

// One manifest per lesson: its identifier follows from what it launches.
function identifierOf(lessonText, title, version) {
  const key = new TextEncoder().encode(`${version}\n${title}\n${lessonText}`);
  return `avl-board-${crc32(key).toString(16).padStart(8, '0')}`;
}

function checkedLesson({ lessonText, title, mastery, version }) {
  if (!scormVersions.includes(version)) throw new Error(`no SCORM version ${version}`);
  if (typeof lessonText !== 'string' || lessonText === '') throw new Error('a package needs a lesson');
  if (lessonText.length > longestLaunchData[version]) {
    throw new Error(`the lesson's text is longer than SCORM ${version}'s launch data`);
  }
  if (mastery !== null && !(Number.isInteger(mastery) && mastery >= 0 && mastery <= 100)) {
    throw new Error(`no mastery score ${mastery}`);
  }
  return { lessonText, title: title || untitled, mastery, version };
}

const scorm12Manifest = ({ identifier, title, lessonText, mastery }) => `\
<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${identifier}" version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd
                              http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd
                              http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="lesson">
    <organization identifier="lesson">
      <title>${title}</title>
      <item identifier="board" identifierref="page" isvisible="true">
        <title>${title}</title>
        <adlcp:datafromlms>${lessonText}</adlcp:datafromlms>
${mastery === null ? '' : `        <adlcp:masteryscore>${mastery}</adlcp:masteryscore>\n`}\
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="page" type="webcontent" adlcp:scormtype="sco" href="${packagedPageName}">
      <file href="${packagedPageName}"/>
    </resource>
  </resources>
</manifest>
`;

// The mastery as the share of the score that satisfies the lesson's objective, which the
// platform hands to the page as cmi.scaled_passing_score.
const scorm2004Sequencing = (mastery) => `\
        <imsss:sequencing>
          <imsss:objectives>
            <imsss:primaryObjective objectiveID="mastery" satisfiedByMeasure="true">
              <imsss:minNormalizedMeasure>${mastery / 100}</imsss:minNormalizedMeasure>
            </imsss:primaryObjective>
          </imsss:objectives>
        </imsss:sequencing>
`;

const scorm2004Manifest = ({ identifier, title, lessonText, mastery }) => `\
<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${identifier}" version="1"
          xmlns="http://www.imsglobal.org/xsd/imscp_v1p1"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_v1p3"
          xmlns:imsss="http://www.imsglobal.org/xsd/imsss"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsglobal.org/xsd/imscp_v1p1 imscp_v1p1.xsd
                              http://www.adlnet.org/xsd/adlcp_v1p3 adlcp_v1p3.xsd
                              http://www.imsglobal.org/xsd/imsss imsss_v1p0.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>2004 4th Edition</schemaversion>
  </metadata>
  <organizations default="lesson">
    <organization identifier="lesson">
      <title>${title}</title>
      <item identifier="board" identifierref="page">
        <title>${title}</title>
        <adlcp:dataFromLMS>${lessonText}</adlcp:dataFromLMS>
${mastery === null ? '' : scorm2004Sequencing(mastery)}\
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="page" type="webcontent" adlcp:scormType="sco" href="${packagedPageName}">
      <file href="${packagedPageName}"/>
    </resource>
  </resources>
</manifest>
`;

// The manifest of a lesson { lessonText, title, mastery (0..100 or null), version ('1.2' or
// '2004') }, every text in it escaped.
export function manifestOf(lesson) {
  const { lessonText, title, mastery, version } = checkedLesson(lesson);
  const fields = { identifier: identifierOf(lessonText, title, version),
                   title: xmlEscaped(title), lessonText: xmlEscaped(lessonText), mastery };
  return version === '1.2' ? scorm12Manifest(fields) : scorm2004Manifest(fields);
}

// The package of a lesson (as manifestOf takes it) around the page's bytes: { bytes, problem }.
// A lesson whose progress could outgrow what SCORM 1.2 keeps (scorm12Refusal, its reason, ''
// when it fits) has no 1.2 package: bytes null, the reason as the problem.
export function buildPackage({ pageBytes, scorm12Refusal = '', ...lesson }) {
  if (lesson.version === '1.2' && scorm12Refusal) return { bytes: null, problem: scorm12Refusal };
  const manifest = new TextEncoder().encode(manifestOf(lesson));
  return {
    bytes: zipStored([{ name: 'imsmanifest.xml', bytes: manifest },
                      { name: packagedPageName, bytes: pageBytes }]),
    problem: '',
  };
}
