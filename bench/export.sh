#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --export of one layout at scale 3, as a whole process (no display): the median and the
# fastest of several runs, for a picture and for a drawing.
#
# Usage: bench/export.sh [build folder, default build/release] [runs, default 21]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-21}
program=$build/src/host/avl-board
[[ -x $program ]] || { echo "build $program first (cmake --build --preset release)"; exit 1; }
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

for file in layout.png layout.svg; do
  times=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    env -u DISPLAY "$program" --export "Fall 5.3.3" --scale 3 -o "$workdir/$file"
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v f="$file" -v size="$(stat -c %s "$workdir/$file")" \
    '{a[NR]=$1} END {printf "--export \"Fall 5.3.3\" --scale 3 -o %s: median %.1f ms, fastest %.1f ms (%d runs), %d bytes\n", f, a[int((NR+1)/2)]/1000, a[1]/1000, NR, size}'
done
