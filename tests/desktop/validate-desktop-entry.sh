#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a desktop entry with desktop-file-validate: no error, no warning, and no hint but the one
# the entry asks for on purpose (it lists the board under both Education and Science).
# Exits 77 (skipped) where the validator is missing.
set -uo pipefail
entry=$1
if ! command -v desktop-file-validate >/dev/null; then
  echo "skipped: desktop-file-validate is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi

output=$(desktop-file-validate "$entry" 2>&1)
status=$?
echo "$output"
intended='hint: value "Education;Science;ComputerScience;" for key "Categories" in group "Desktop Entry" contains more than one main category; application might appear more than once in the application menu'
unexpected=$(grep -v -F "$entry: $intended" <<<"$output" | grep -v '^$')
if ((status != 0)) || [[ -n "$unexpected" ]]; then
  echo "desktop-file-validate found fault with $entry"
  exit 1
fi
