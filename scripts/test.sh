#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test: in the debug
# build, with AddressSanitizer and UndefinedBehaviorSanitizer, and built by clang; then the web
# page, the core's tests under node and the browser tests; last, clang-tidy over the clang
# build's sources. Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
echo "== clang-format"
scripts/lint.sh format
for preset in debug asan clang; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
echo "== web"
scripts/web.sh test
echo "== clang-tidy"
scripts/lint.sh tidy build/clang
