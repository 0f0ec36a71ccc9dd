#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the licence lines and the formatting, then builds and runs
# every test twice: in the debug build (g++), and built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, so that both compilers' warnings are seen; then a minute of fuzzing
# the layout code's reader; then the web page, the core's tests under node and the browser suite
# in Chromium, Firefox and WebKitGTK; then clang-tidy over the clang build's sources. Warnings
# are errors. Last it builds the Debian package, checks it with lintian, installs it, starts it
# from its menu entry and purges it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/check-spdx.sh
scripts/install-deps.sh test
echo "== clang-format"
scripts/lint.sh format
for preset in debug asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
echo "== fuzz"
scripts/fuzz.sh 60
echo "== web"
web_started=$SECONDS
scripts/web.sh test
echo "the web part took $((SECONDS - web_started)) s"
echo "== clang-tidy"
scripts/lint.sh tidy build/asan

echo "== package"
scripts/package.sh
deb=$(ls build/package/avl-board_*_amd64.deb)
tests/package/lintian.sh "$deb"
tests/package/install-test.sh "$deb" build/debug/tests/xvfb/avl_installed_program_test
