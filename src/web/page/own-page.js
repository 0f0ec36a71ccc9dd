// SPDX-License-Identifier: GPL-3.0-or-later

// The bytes of the page's own file, for a course package (see page-source.js): the template the
// build filled, which it hands to the page as page-template.js, filled again with the parts the
// document holds.

import { pageTemplate } from './page-template.js';
import { fillPage, readPageParts } from './page-source.js';

export function ownPageBytes(document) {
  return new TextEncoder().encode(fillPage(pageTemplate, readPageParts(document)));
}
