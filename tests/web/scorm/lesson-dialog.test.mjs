// SPDX-License-Identifier: GPL-3.0-or-later

// The "Lektion vorbereiten" dialog's two pieces of its own: the lesson's text put together from
// its fields (the core reads it), and the link to the page with that lesson.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { composeLesson, lessonLink } from '../../../src/web/page/lesson-dialog.js';

test('the fields as a lesson: empty fields left out, cases by number, boards with their titles', () => {
  const cases = [
    [{ title: '', tasks: [{ number: '4.1' }], tries: '', mastery: '' }, 'tasks=4.1'],
    [{ title: 'Kurs 1', tasks: [{ number: '4.1' }, { number: '5.3.3' }], tries: '2', mastery: '80' },
     'title=Kurs 1;tasks=4.1,5.3.3;tries=2;mastery=80'],
    // A mastery of 0 is a mastery: every score passes.
    [{ title: '', tasks: [{ number: '1' }], tries: '', mastery: '0' }, 'tasks=1;mastery=0'],
    [{ title: '', tasks: [{ code: 'avl1.AbC', title: 'Mein Baum' }, { code: 'avl1.XyZ', title: '' },
                          { number: '5.2' }], tries: '', mastery: '' },
     'tasks=avl1.AbC(Mein Baum),avl1.XyZ,5.2'],
  ];
  for (const [fields, text] of cases) assert.equal(composeLesson(fields), text);
});

test('the link: the lesson in the query beside what was there, an older lesson and the board\'s code gone', () => {
  const cases = [
    ['file:///home/a/avl-board.html', 'tasks=4.1;tries=3',
     'file:///home/a/avl-board.html?lesson=tasks=4.1;tries=3'],
    ['file:///home/a/avl-board.html?lang=en#avl1.AbC', 'title=Kurs 1;tasks=4.1;tries=3',
     'file:///home/a/avl-board.html?lang=en&lesson=title=Kurs%201;tasks=4.1;tries=3'],
    ['https://example.org/b/avl-board.html?lesson=tasks=1;tries=1&lang=de',
     'title=Übung: 1/2;tasks=avl1.AbC(Baum\'s);tries=3',
     'https://example.org/b/avl-board.html?lang=de&lesson=title=%C3%9Cbung:%201/2;tasks=avl1.AbC(Baum%27s);tries=3'],
  ];
  for (const [address, text, link] of cases) {
    assert.equal(lessonLink(address, text), link);
    // What the page reads back from the link is the lesson's text.
    assert.equal(new URL(link).searchParams.get('lesson'), text);
  }
});
