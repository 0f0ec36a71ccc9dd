#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes a reader of outside input: builds the fuzzers (clang's libFuzzer with AddressSanitizer
# and UndefinedBehaviorSanitizer, over the core alone), writes the chosen one's seed corpus and
# runs it for a bounded time, 60 seconds unless given.
#   layout-code  the layout code's reader (seeds: the codes of the home layout and of the
#                seventeen cases, a link, a few broken codes); the default
#   lesson       the readers of a lesson's text and of a saved progress (seeds: lessons good and
#                bad, progress strings of runs, the longest progress, a few broken ones)
# libFuzzer's last lines give the executions and the coverage; a broken rule or a sanitizer's
# report stops it with the input that did it (in build/fuzz/).
#
# Usage: scripts/fuzz.sh [SECONDS] [layout-code|lesson]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
name="${2:-layout-code}"
case "$name" in
  layout-code | lesson) ;;
  *)
    echo "usage: scripts/fuzz.sh [SECONDS] [layout-code|lesson]" >&2
    exit 2
    ;;
esac
target="avl_${name//-/_}_fuzzer"
scripts/install-deps.sh test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
fuzzer=build/fuzz/tests/fuzz/$target
seeds=build/fuzz/seeds/$name
corpus=build/fuzz/corpus/$name
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
AVL_FUZZ_WRITE_SEEDS="$seeds" "$fuzzer"
cd build/fuzz
status=0
"$PWD/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$OLDPWD/tests/fuzz/$name.dict" "corpus/$name" "seeds/$name" >"fuzz-$name.log" 2>&1 ||
  status=$?
grep -E '^(INFO: seed corpus|#[0-9]+[[:space:]]+(INITED|DONE)|Done [0-9]+ runs|stat::)' \
  "fuzz-$name.log" || true
if ((status != 0)); then
  echo "The fuzzer stopped (exit status $status); the input is in build/fuzz/:"
  tail -n 60 "fuzz-$name.log"
fi
exit "$status"
