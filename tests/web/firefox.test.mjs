// SPDX-License-Identifier: GPL-3.0-or-later

// The browser suite in Firefox: every scenario of scenarios/index.mjs.

import { firefox } from './support/engines/firefox.mjs';
import { runScenarios } from './support/suite.mjs';

runScenarios(firefox);
