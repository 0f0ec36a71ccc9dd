// SPDX-License-Identifier: GPL-3.0-or-later

// The browser suite's scenarios, one table for all three engines. A scenario is
//   { name, options?, needs?, skip?, opens?, run }
// - options: how the page is opened: viewport {width, height}, deviceScaleFactor, touch (a touch
//   screen beside the mouse), mobile (a tablet's or a phone's screen: a finger as the primary
//   pointer), clock (the page's clock stands still until the scenario moves it), query (what
//   follows the file's address; by default '?lang=de', which pins the board's own language),
//   reducedMotion (the browser says the user asked for less motion), beforeOpening(session);
// - needs: what the engine must be able to do (touch, pen, pointerOutside, touchScrolling,
//   pixelRatioChange, fractionalScale, initScript, clipboardPictures, accessibilityTree: the
//   session's accessibilityTree()); an engine that lacks one says why
//   (engines/*.mjs), and the scenario is skipped with that reason printed;
// - skip: { engine: reason } where one engine cannot run it for a reason of its own;
// - run(boardPage, { engine, t }) with the page opened, or run({ engine, t }) with opens: false
//   for a scenario that opens pages itself.
// A new scenario is one entry in one of these files; every engine runs it.

import { axeScenarios } from './axe.mjs';
import { boardKeyboardScenarios } from './board-keyboard.mjs';
import { checkScenarios } from './check.mjs';
import { clickToMoveScenarios } from './click-to-move.mjs';
import { courseScenarios } from './course.mjs';
import { hintScenarios } from './hint.mjs';
import { languageScenarios } from './language.mjs';
import { lessonScenarios } from './lesson.mjs';
import { menuScenarios } from './menu.mjs';
import { mouseScenarios } from './mouse.mjs';
import { pageScenarios } from './page.mjs';
import { penScenarios } from './pen.mjs';
import { scaleScenarios } from './scale.mjs';
import { smallScreenScenarios } from './small-screen.mjs';
import { toolbarScenarios } from './toolbar.mjs';
import { touchScenarios } from './touch.mjs';
import { travelScenarios } from './travel.mjs';

const grouped = (group, list) => list.map((scenario) => ({ group, ...scenario }));

export const scenarios = [
  ...grouped('page', pageScenarios),
  ...grouped('menu', menuScenarios),
  ...grouped('mouse', mouseScenarios),
  ...grouped('hint', hintScenarios),
  ...grouped('scale', scaleScenarios),
  ...grouped('touch', touchScenarios),
  ...grouped('pen', penScenarios),
  ...grouped('toolbar', toolbarScenarios),
  ...grouped('small screen', smallScreenScenarios),
  ...grouped('language', languageScenarios),
  ...grouped('board by keyboard', boardKeyboardScenarios),
  ...grouped('clicking instead of dragging', clickToMoveScenarios),
  ...grouped('axe', axeScenarios),
  ...grouped('travel', travelScenarios),
  ...grouped('check', checkScenarios),
  ...grouped('lesson', lessonScenarios),
  ...grouped('course', courseScenarios),
];
