#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the layout code's reader: builds the fuzzer (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, over the core alone), writes its seed corpus (the codes of the home
# layout and of the seventeen cases, a link, a few broken codes) and runs it for a bounded time,
# 60 seconds unless given. libFuzzer's last lines give the executions and the coverage; a broken
# rule or a sanitizer's report stops it with the input that did it (in build/fuzz/).
#
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
scripts/install-deps.sh test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
fuzzer=build/fuzz/tests/fuzz/avl_layout_code_fuzzer
seeds=build/fuzz/seeds
corpus=build/fuzz/corpus
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
AVL_FUZZ_WRITE_SEEDS="$seeds" "$fuzzer"
cd build/fuzz
status=0
"$PWD/tests/fuzz/avl_layout_code_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$OLDPWD/tests/fuzz/layout-code.dict" corpus seeds >fuzz.log 2>&1 || status=$?
grep -E '^(INFO: seed corpus|#[0-9]+[[:space:]]+(INITED|DONE)|Done [0-9]+ runs|stat::)' fuzz.log || true
if ((status != 0)); then
  echo "The fuzzer stopped (exit status $status); the input is in build/fuzz/:"
  tail -n 60 fuzz.log
fi
exit "$status"
