#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package with apt as a teacher would, starts the installed program with the
# command of its installed desktop entry on a virtual X display and checks its window (the board
# shows, the window carries the icon, Alt+F4 ends it with exit code 0), then purges the package
# and checks that nothing of it is left behind. Needs root or sudo; a board installed before
# is purged first and left removed.
# Usage: tests/package/install-test.sh DEB CHECKER
#   CHECKER: avl_installed_program_test of a build (tests/xvfb), which drives the window.
set -euo pipefail
deb=$(realpath "$1")
checker=$(realpath "$2")
cd "$(dirname "$0")/../.."
mkdir -p build
log=$PWD/build/install-test.log
: >"$log"

fail() {
  echo "install test: $*" >&2
  exit 1
}
apt_get() {
  scripts/apt-get.sh "$@" >>"$log" 2>&1 || fail "apt-get $* failed; its output is in $log"
}
installed() {
  dpkg-query -W -f='${Status}' avl-board 2>/dev/null | grep -q 'ok installed'
}

if installed; then
  echo "avl-board is installed already: purging it first"
  apt_get purge -y avl-board
fi

# The package manager is busy, as it is when unattended upgrades run after a desktop boots: the
# lock is held for a few seconds, and the install waits for it instead of failing.
lock_holder=$(mktemp)
cat >"$lock_holder" <<'HOLD'
import fcntl, os, sys, time
fd = os.open('/var/lib/dpkg/lock-frontend', os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX)
print('locked', flush=True)
time.sleep(float(sys.argv[1]))
HOLD
sudo_python=(python3)
if ((EUID != 0)); then sudo_python=(sudo python3); fi
coproc holder { "${sudo_python[@]}" "$lock_holder" 5; }
# Bash forgets holder_PID once the holder has ended, which it may have by the install's end.
holder_pid=$holder_PID
read -r _ <&"${holder[0]}" || fail "could not hold the package manager's lock"
echo "apt-get install $deb, while another program holds the package manager's lock for 5 s"
started=$SECONDS
apt_get install -y "$deb"
wait "$holder_pid" 2>/dev/null || true
rm -f "$lock_holder"
installed || fail "avl-board is not installed after apt-get install"
grep -q "waiting up to" "$log" || fail "apt-get did not say that it waits for the lock"
((SECONDS - started >= 4)) || fail "the install did not wait for the lock"
mapfile -t paths < <(dpkg-query -L avl-board)

entry=$(dpkg-query -L avl-board | grep -E '^/usr/share/applications/[^/]+\.desktop$') ||
  fail "the package installs no desktop entry"
id=$(basename "$entry" .desktop)
expected=(/usr/bin/avl-board "$entry" "/usr/share/metainfo/$id.metainfo.xml"
          /usr/share/man/man1/avl-board.1.gz /usr/share/doc/avl-board/copyright
          /usr/share/doc/avl-board/changelog.gz "/usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for path in "${expected[@]}"; do
  [[ -f "$path" ]] || fail "$path is not installed"
done
[[ "$(command -v avl-board)" == /usr/bin/avl-board ]] || fail "avl-board on PATH is not /usr/bin/avl-board"
man -w avl-board >/dev/null 2>&1 || ! command -v man >/dev/null ||
  fail "man does not find the page avl-board"

echo "starting '$(grep -m1 '^Exec=' "$entry" | cut -d= -f2-)' from $entry under Xvfb"
AVL_INSTALLED_DESKTOP_ENTRY=$entry tests/xvfb/run-under-xvfb.sh "$checker" ||
  fail "the installed program did not pass (exit code $?)"

echo "apt-get purge avl-board"
apt_get purge -y avl-board
! dpkg-query -W avl-board >/dev/null 2>&1 || fail "dpkg still knows avl-board after the purge"
left=()
for path in "${paths[@]}"; do
  [[ -e "$path" ]] || continue
  # A folder stays where another package owns it (/usr/share/man/man1) or where it holds what
  # others put there (an icon cache); one of ours that is empty and nobody's is left behind.
  if [[ -d "$path" ]] && { dpkg-query -S "$path" >/dev/null 2>&1 || [[ -n "$(ls -A "$path")" ]]; }
  then
    continue
  fi
  left+=("$path")
done
if ((${#left[@]} > 0)); then
  fail "left behind after the purge: ${left[*]}"
fi
echo "install test: installed ${#paths[@]} paths, the program started from its menu entry and" \
     "showed the board with its icon, the purge left nothing behind"
