#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh virtual X display (1024 x 768, or XVFB_SCREEN such as 2400x1600x24)
# with a window manager that frames windows, then takes both down again. Exits 77 (skipped)
# where the X tools are missing.
set -uo pipefail

for tool in Xvfb openbox xdotool xwininfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh test installs it)"
    exit 77
  fi
done

runtime=$(mktemp -d)
trap 'kill "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT

exec 3>"$runtime/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$runtime/display" ]] && break
  sleep 0.1
done
if [[ ! -s "$runtime/display" ]]; then
  echo "Xvfb did not start:"; cat "$runtime/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$runtime/display")"
export XDG_RUNTIME_DIR="$runtime"

# Two displays started at the same moment (ctest runs tests side by side) can leave the server
# not yet taking connections when its number is known: wait until it answers, and start the
# window manager again if it could not connect.
for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
wm_up=false
for _ in 1 2 3; do
  openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 150); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      wm_up=true
      break 2
    fi
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$wm_pid" 2>/dev/null
  wait "$wm_pid" 2>/dev/null
done
if ! $wm_up; then
  echo "the window manager did not start on $DISPLAY:"; cat "$runtime/openbox.log"; exit 1
fi

"$@"
