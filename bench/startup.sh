#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up at display scales 1, 2 and 3 (QT_SCALE_FACTOR): the board against the simplest Qt
# window with the same caption, size and menu bar (avl_bare_window), each timed from its start
# until the red of the red h-2 subtree is on the X screen (avl_first_red), so that a window
# mapped but not yet painted does not count. The two are opened in turn on one virtual X display
# large enough for scale 3. Prints for each scale the medians, their ratio, the median of the
# ratios of the pairs, and the median peak resident memory up to the red.
#
# With a second board program (another version's release build of avl-board), it is opened in
# turn as well and set against this one, run for run.
#
# Usage: bench/startup.sh [build folder, default build/release] [pairs, default 21]
#                         [board program to compare with]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
pairs=${2:-21}
for program in src/host/avl-board bench/avl_bare_window bench/avl_first_red; do
  [[ -x $build/$program ]] || { echo "build $build/$program first (cmake --build --preset release)"; exit 1; }
done
other=${3:+$(realpath "$3")}
if [[ -n $other && ! -x $other ]]; then echo "no program $other"; exit 1; fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cat <<'INNER' >"$workdir/measure.sh"
#!/usr/bin/env bash
set -euo pipefail
build=$1; pairs=$2; other=${3:-}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# One opening: "microseconds peak-kB" on one line.
opening() { QT_SCALE_FACTOR=$scale "$build/bench/avl_first_red" "$scale" "$@"; }
for scale in 1 2 3; do
  : >"$TMPDIR/board"; : >"$TMPDIR/bare"; : >"$TMPDIR/other"
  # The first opening of each program reads its files from disk: not counted.
  opening "$build/src/host/avl-board" >/dev/null; opening "$build/bench/avl_bare_window" >/dev/null
  for ((i = 0; i < pairs; i++)); do
    opening "$build/src/host/avl-board" >>"$TMPDIR/board"
    opening "$build/bench/avl_bare_window" >>"$TMPDIR/bare"
    if [[ -n $other ]]; then opening "$other" >>"$TMPDIR/other"; fi
  done
  board=$(cut -d' ' -f1 "$TMPDIR/board" | median); bare=$(cut -d' ' -f1 "$TMPDIR/bare" | median)
  boardPeak=$(cut -d' ' -f2 "$TMPDIR/board" | median); barePeak=$(cut -d' ' -f2 "$TMPDIR/bare" | median)
  # Each board opening against the bare one right after it: a machine whose speed drifts
  # moves both alike.
  paired=$(paste -d' ' "$TMPDIR/board" "$TMPDIR/bare" | awk '{ printf "%.4f\n", $1 / $3 }' | median)
  awk -v s="$scale" -v a="$board" -v b="$bare" -v p="$paired" -v ap="$boardPeak" -v bp="$barePeak" 'BEGIN {
    printf "scale %s  board %6.1f ms  bare window %6.1f ms  ratio of medians %.3f  median of paired ratios %.3f  peak memory %.1f MB (bare %.1f MB)\n", s, a / 1000, b / 1000, a / b, p, ap / 1024, bp / 1024 }'
  if [[ -n $other ]]; then
    base=$(cut -d' ' -f1 "$TMPDIR/other" | median); basePeak=$(cut -d' ' -f2 "$TMPDIR/other" | median)
    against=$(paste -d' ' "$TMPDIR/board" "$TMPDIR/other" | awk '{ printf "%.4f\n", $1 / $3 }' | median)
    otherPaired=$(paste -d' ' "$TMPDIR/other" "$TMPDIR/bare" | awk '{ printf "%.4f\n", $1 / $3 }' | median)
    awk -v s="$scale" -v a="$board" -v b="$base" -v c="$bare" -v p="$against" -v q="$otherPaired" -v bp="$basePeak" 'BEGIN {
      printf "scale %s  the other board %6.1f ms  against the bare window: ratio of medians %.3f  median of paired ratios %.3f  peak memory %.1f MB\n", s, b / 1000, b / c, q, bp / 1024
      printf "scale %s  this board against the other: ratio of medians %.3f  median of paired ratios %.3f\n", s, a / b, p }'
  fi
done
INNER
chmod +x "$workdir/measure.sh"
echo "start-up until the red subtree is on the screen, $pairs openings of each in turn (LANG=${LANG:-})," \
     "load $(cut -d' ' -f1-3 /proc/loadavg):"
TMPDIR=$workdir XVFB_SCREEN=3200x2400x24 tests/xvfb/run-under-xvfb.sh "$workdir/measure.sh" "$build" "$pairs" "$other"
