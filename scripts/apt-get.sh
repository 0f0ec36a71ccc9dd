#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# apt-get as every script of the project runs it: as root (with sudo where the user is not), and
# waiting for the package manager's lock when another apt or dpkg holds it (unattended upgrades
# run right after a desktop boots), for at most APT_LOCK_WAIT seconds (300), saying so first.
# Usage: scripts/apt-get.sh ARGUMENTS...   (apt's output goes where the caller sends it; the
#        waiting is said on standard error, or on the file descriptor APT_NOTICE_FD names, for a
#        caller that sends apt's output to a log)
set -euo pipefail
wait_seconds=${APT_LOCK_WAIT:-300}
as_root=()
if ((EUID != 0)); then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

# Whether someone holds one of apt's and dpkg's locks now: taking each for a moment tells.
lock_held() {
  local lock
  for lock in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock \
              /var/cache/apt/archives/lock; do
    [[ -e "$lock" ]] || continue
    if ! "${as_root[@]}" python3 -c '
import fcntl, os, sys
fd = os.open(sys.argv[1], os.O_RDWR)
try:
    fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
except OSError:
    sys.exit(1)' "$lock" 2>/dev/null; then
      return 0
    fi
  done
  return 1
}

if lock_held; then
  echo "apt-get $1: another program holds the package manager's lock (unattended upgrades?);" \
       "waiting up to $wait_seconds s for it" >&"${APT_NOTICE_FD:-2}"
fi
exec "${as_root[@]}" apt-get -o "DPkg::Lock::Timeout=$wait_seconds" "$@"
