// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own file, byte for byte, put back together inside the page, for a course package to
// carry. The page cannot fetch its file (its policy forbids it) and its document is not its file
// once it runs. But the file is the page's template (page.html) with each {{MARKER}} filled by
// one part, and each part stands whole in the document where the page can read it again: the
// policy as its meta element's attribute, the style sheet and the scripts as their elements' text
// (an HTML parser keeps the text of a style or script element as it was written). The build
// fills the template with the same function (assemble-page.mjs) and makes sure every part reads
// back as it was written; it also hands the page its template (page-template.js, see
// own-page.js).

// Each part of the page: its marker in the template, and the one element that holds it.
export const pageParts = [
  { marker: 'POLICY', tag: 'meta', where: ['http-equiv', 'Content-Security-Policy'],
    attribute: 'content' },
  { marker: 'STYLE', tag: 'style', where: null },
  { marker: 'CLASSIC_SCRIPT', tag: 'script', where: ['type', null] },
  { marker: 'WASM_GZIP_BASE64', tag: 'script', where: ['id', 'board-wasm'] },
  { marker: 'MODULE_SCRIPT', tag: 'script', where: ['type', 'module'] },
];

// The template with each {{MARKER}} replaced by fills[MARKER], in one pass, so that a part may
// hold any text (the module script holds the template, markers and all); every marker stands in
// the template exactly once.
export function fillPage(template, fills) {
  for (const { marker } of pageParts) {
    const placeholder = `{{${marker}}}`;
    if (template.split(placeholder).length !== 2) {
      throw new Error(`the page's template needs ${placeholder} once`);
    }
    if (typeof fills[marker] !== 'string') throw new Error(`the page has no ${marker}`);
  }
  const markers = pageParts.map(({ marker }) => marker).join('|');
  return template.replace(new RegExp(`\\{\\{(${markers})\\}\\}`, 'g'), (_, marker) => fills[marker]);
}

// Why a part would not read back from the parsed page as it was written, '' when it does. The
// parser turns a carriage return into a line feed and a NUL into U+FFFD anywhere; in an
// attribute, it also reads character references, and a double quote ends the value.
export function readBackProblem(marker, text) {
  const part = pageParts.find((candidate) => candidate.marker === marker);
  const changed = part.attribute ? /[\r\0&"]/ : /[\r\0]/;
  return changed.test(text) ? `${marker} would not read back from the page as it was written` : '';
}

// The parts as the document holds them: { MARKER: text }.
export function readPageParts(document) {
  const fills = {};
  for (const { marker, tag, where, attribute } of pageParts) {
    const found = [...document.getElementsByTagName(tag)].filter((element) => {
      if (!where) return true;
      const value = element.getAttribute(where[0]);
      return where[1] === null ? value === null : value?.toLowerCase() === where[1].toLowerCase();
    });
    if (found.length !== 1) throw new Error(`the page holds ${found.length} elements for ${marker}`);
    fills[marker] = attribute ? found[0].getAttribute(attribute) : found[0].textContent;
  }
  return fills;
}
