#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks AppStream metadata with appstreamcli, offline: no error, no warning, no info and not even
# a pedantic hint. Exits 77 (skipped) where the validator is missing.
set -uo pipefail
if ! command -v appstreamcli >/dev/null; then
  echo "skipped: appstreamcli is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi

failed=0
for metainfo in "$@"; do
  output=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1)
  status=$?
  echo "$metainfo:"
  echo "$output"
  if ((status != 0)) || grep -q -E '^[EWIP]: ' <<<"$output"; then failed=1; fi
done
exit "$failed"
