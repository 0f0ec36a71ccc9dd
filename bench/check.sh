#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --check as a whole process (no display) beside --export of a drawing, the budget it must keep:
# the median and the fastest of several runs of each, taken in turns so that a drifting machine
# moves both alike. Also --check - grading all seventeen cases in one process.
#
# Usage: bench/check.sh [build folder, default build/release] [runs, default 21]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-21}
program=$build/src/host/avl-board
[[ -x $program ]] || { echo "build $program first (cmake --build --preset release)"; exit 1; }
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cases=("Fall 1" "Fall 2" "Fall 3" "Fall 4" "Fall 4.1" "Fall 4.2" "Fall 4.3" "Fall 4.3.1" "Fall 4.3.2"
       "Fall 4.3.3" "Fall 5" "Fall 5.1" "Fall 5.2" "Fall 5.3" "Fall 5.3.1" "Fall 5.3.2" "Fall 5.3.3")
printf '%s\n' "${cases[@]}" >"$workdir/cases.txt"

# One run of the program with these arguments, its output thrown away: the time it took and the
# processor time it used (user and system), in milliseconds. The processor time moves less on a
# busy machine.
timed() {
  local TIMEFORMAT='%R %U %S' times
  times=$({ time env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" <"$workdir/cases.txt" \
            >/dev/null 2>&1; } 2>&1) || true
  awk '{printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000}' <<<"$times"
}

check=() export=() graded=()
for ((i = 0; i < runs; i++)); do
  check+=("$(timed --check "Fall 5.3.3")")
  export+=("$(timed --export "Fall 5.3.3" --scale 3 -o "$workdir/layout.svg")")
  graded+=("$(timed --check - --json)")
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
report() {
  local what=$1
  shift
  local wall cpu fastest
  wall=$(printf '%s\n' "$@" | cut -d' ' -f1 | median)
  fastest=$(printf '%s\n' "$@" | cut -d' ' -f1 | sort -n | head -1)
  cpu=$(printf '%s\n' "$@" | cut -d' ' -f2 | median)
  printf '%-48s median %4d ms, fastest %4d ms, processor time %4d ms (median of %d runs)\n' \
    "$what" "$wall" "$fastest" "$cpu" "$#"
}
report '--check "Fall 5.3.3"' "${check[@]}"
report '--export "Fall 5.3.3" --scale 3 -o layout.svg' "${export[@]}"
report '--check - --json (17 cases, one process)' "${graded[@]}"
