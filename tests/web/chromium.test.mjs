// SPDX-License-Identifier: GPL-3.0-or-later

// The browser suite in Chromium: every scenario of scenarios/index.mjs.

import { chromium } from './support/engines/chromium.mjs';
import { runScenarios } from './support/suite.mjs';

runScenarios(chromium);
