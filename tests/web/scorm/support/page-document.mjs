// SPDX-License-Identifier: GPL-3.0-or-later

// The few elements of a page's file that the page reads to put its file together again, as an
// HTML parser gives them to a document: each <meta>, <style> and <script> with its attributes,
// and the text of a style or script element, which the parser takes as it stands up to the first
// "</style" or "</script" (nothing in it is decoded). The document stand-in answers
// getElementsByTagName, getAttribute and textContent, which is all page-source.js asks.

const attributePattern = /([^\s"'>\/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;

function attributesOf(text) {
  const attributes = new Map();
  for (const [, name, doubleQuoted, singleQuoted, bare] of text.matchAll(attributePattern)) {
    const key = name.toLowerCase();
    if (!attributes.has(key)) attributes.set(key, doubleQuoted ?? singleQuoted ?? bare ?? '');
  }
  return attributes;
}

export function pageDocument(html) {
  const elements = [];
  const startTag = /<(meta|style|script)\b([^>]*)>/gi;
  let match;
  while ((match = startTag.exec(html)) !== null) {
    const tag = match[1].toLowerCase();
    const attributes = attributesOf(match[2]);
    let textContent = '';
    if (tag !== 'meta') {
      const textStart = startTag.lastIndex;
      const close = html.slice(textStart).search(new RegExp(`</${tag}`, 'i'));
      if (close < 0) throw new Error(`<${tag}> is never closed`);
      textContent = html.slice(textStart, textStart + close);
      startTag.lastIndex = textStart + close;
    }
    elements.push({ tagName: tag, textContent,
                    getAttribute: (name) => attributes.get(name.toLowerCase()) ?? null });
  }
  return {
    getElementsByTagName: (tag) => elements.filter((element) => element.tagName === tag),
  };
}
