#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The board as one web page: installs what is missing and writes build/web/avl-board.html, one
# self-contained file to open in any browser, from disk, with no server and no network, and
# beside it the default lesson's course packages, avl-board-scorm12.zip and
# avl-board-scorm2004.zip.
#
# Usage: scripts/web.sh          builds the page
#        scripts/web.sh test     also runs the core's tests compiled to WebAssembly under node,
#                                compares them with the native run, and runs the browser suite
#                                in Chromium, Firefox and WebKitGTK (needs the native debug
#                                build, which scripts/test.sh makes first), and the course
#                                packages' tests under node
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-page}"
scripts/install-deps.sh "$([[ "$mode" == test ]] && echo test || echo web)"
cmake --preset web >/dev/null

# The default lesson's two packages, written by the page's own code under node; which lesson
# that is, the core says (avl-default-lesson, the core under node).
write_packages() {
  local default_lesson
  default_lesson="$(node build/web/src/web/avl-default-lesson.js)"
  node src/web/write-packages.mjs --page build/web/avl-board.html --lesson "$default_lesson" \
    --output-dir build/web
}

if [[ "$mode" != test ]]; then
  cmake --build --preset web --target avl-board-page avl-default-lesson
  write_packages
  echo "The board as a web page: $PWD/build/web/avl-board.html"
  exit 0
fi

cmake --build --preset web
write_packages
ls -l build/web/avl-board.html
ctest --preset web
cmake --preset debug >/dev/null
cmake --build --preset debug --target avl_core_tests avl-web-reference-frame
node tests/web/compare-suites.mjs build/debug/tests/avl_core_tests build/web/tests/avl_core_tests.js
npm ci --no-audit --no-fund
node --test tests/web/scorm/
# The browser suite, one table of scenarios in three engines: Chromium and Firefox headless,
# WebKitGTK (MiniBrowser) on a virtual X display. Each scenario has its own time limit.
started=$SECONDS
node --test --test-timeout=3600000 tests/web/chromium.test.mjs tests/web/firefox.test.mjs
XVFB_SCREEN=2400x1800x24 tests/xvfb/run-under-xvfb.sh \
  node --test --test-timeout=3600000 tests/web/webkit.test.mjs
echo "the browser suite in three engines took $((SECONDS - started)) s"
