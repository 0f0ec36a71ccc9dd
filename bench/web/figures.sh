#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's figures in all three engines: Chromium and Firefox headless, WebKitGTK on a
# virtual X display; then the course code's figures under node. Needs the page (scripts/web.sh)
# and npm ci.
set -euo pipefail
cd "$(dirname "$0")/../.."
node bench/web/page-figures.mjs chromium firefox
XVFB_SCREEN=2400x1800x24 tests/xvfb/run-under-xvfb.sh node bench/web/page-figures.mjs webkit
node bench/web/package-figures.mjs chromium firefox
