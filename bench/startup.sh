#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first painted frame at display scales 1, 2 and 3: the board against a bare Qt
# window with the same menu at the same scale, whole processes timed side by side on a virtual
# X display. Prints the median of each, their ratio, and the median of the ratios of runs taken
# in pairs.
#
# With a second build folder (another version's release build), the board of each is timed side
# by side as well, run for run, and the median of their paired ratios printed.
#
# Usage: bench/startup.sh [build folder, default build/release] [runs, default 31]
#                         [build folder to compare with]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-31}
bench=$build/bench/avl_startup_bench
[[ -x $bench ]] || { echo "build $bench first (cmake --build --preset release)"; exit 1; }
baseline=${3:+$3/bench/avl_startup_bench}
if [[ -n $baseline && ! -x $baseline ]]; then echo "no $baseline"; exit 1; fi

measure() {
  cat <<'INNER' >"$workdir/measure.sh"
#!/usr/bin/env bash
set -euo pipefail
bench=$1; runs=$2; baseline=${3:-}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
timed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
for scale in 1 2 3; do
  : >"$TMPDIR/board"; : >"$TMPDIR/bare"; : >"$TMPDIR/baseline"
  for ((i = 0; i < runs; i++)); do
    timed "$bench" board --scale "$scale" >>"$TMPDIR/board"
    timed "$bench" bare --scale "$scale" >>"$TMPDIR/bare"
    if [[ -n $baseline ]]; then timed "$baseline" board --scale "$scale" >>"$TMPDIR/baseline"; fi
  done
  board=$(median <"$TMPDIR/board"); bare=$(median <"$TMPDIR/bare")
  # Each board run against the bare run right after it: a machine whose speed drifts moves
  # both alike.
  paired=$(paste "$TMPDIR/board" "$TMPDIR/bare" | awk '{ printf "%.4f\n", $1 / $2 }' | median)
  awk -v s="$scale" -v a="$board" -v b="$bare" -v p="$paired" 'BEGIN {
    printf "scale %s  board %7.1f ms  bare window %7.1f ms  ratio of medians %.3f  median of paired ratios %.3f\n", s, a / 1000, b / 1000, a / b, p }'
  if [[ -n $baseline ]]; then
    base=$(median <"$TMPDIR/baseline")
    against=$(paste "$TMPDIR/board" "$TMPDIR/baseline" | awk '{ printf "%.4f\n", $1 / $2 }' | median)
    awk -v s="$scale" -v a="$board" -v b="$base" -v p="$against" 'BEGIN {
      printf "scale %s  board %7.1f ms  the other build %7.1f ms  ratio of medians %.3f  median of paired ratios %.3f\n", s, a / 1000, b / 1000, a / b, p }'
  fi
done
INNER
  chmod +x "$workdir/measure.sh"
  TMPDIR=$workdir XVFB_SCREEN=3000x2400x24 tests/xvfb/run-under-xvfb.sh "$workdir/measure.sh" "$bench" "$runs" "$baseline"
}

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
echo "start-up to the first painted frame, median of $runs runs each:"
measure
