// SPDX-License-Identifier: GPL-3.0-or-later

// The browser suite in WebKitGTK (the engine Safari shares), under Xvfb: every scenario of
// scenarios/index.mjs.

import { webkit } from './support/engines/webkit.mjs';
import { runScenarios } from './support/suite.mjs';

runScenarios(webkit);
