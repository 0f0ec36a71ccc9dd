#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: once in the debug build and once
# with AddressSanitizer and UndefinedBehaviorSanitizer; then the web page, the core's tests under
# node and the browser tests. Warnings are errors. Last it builds the Debian package, checks it
# with lintian, installs it, starts it from its menu entry and purges it again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/check-spdx.sh
scripts/install-deps.sh test
for preset in debug asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
echo "== web"
scripts/web.sh test

echo "== package"
scripts/package.sh
deb=$(ls build/package/avl-board_*_amd64.deb)
tests/package/lintian.sh "$deb"
tests/package/install-test.sh "$deb" build/debug/tests/xvfb/avl_installed_program_test
