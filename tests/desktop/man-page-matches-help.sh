#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page lists the options that `avl-board --help` lists, in the same order and with the
# same values, shows the version and the release date, and formats without a warning.
# Usage: man-page-matches-help.sh PROGRAM MAN_PAGE VERSION DATE. Exits 77 (skipped) without groff.
set -uo pipefail
program=$1 man_page=$2 version=$3 date=$4
if ! command -v groff >/dev/null; then
  echo "skipped: groff is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi
failed=0

# The options of --help: "  -o, --output FILE  the picture that..." gives "-o, --output FILE".
# The man page is English: --help as it reads without a locale.
help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$program" --help) ||
  { echo "$program --help failed"; exit 1; }
help_options=$(sed -n -E 's/^  (-[^ ].*[^ ]) {2,}.*$/\1/p; s/^  (-[^ ]*( [A-Z]+)?)$/\1/p' <<<"$help")

warnings=$(groff -man -ww -z -Tutf8 "$man_page" 2>&1)
if [[ -n "$warnings" ]]; then
  echo "groff warns about $man_page:"; echo "$warnings"; failed=1
fi
page=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$man_page" 2>/dev/null)
# The heads of the OPTIONS section: "       -o, --output FILE".
man_options=$(sed -n '/^OPTIONS$/,/^[A-Z]/s/^       \(-.*\)$/\1/p' <<<"$page")

if [[ -z "$help_options" ]] || [[ "$help_options" != "$man_options" ]]; then
  echo "The options differ. --help:"; echo "$help_options"
  echo "man page:"; echo "$man_options"
  failed=1
fi
# The keys: "  Tab, Shift+Tab   focus the next..." after "Keys on the board:" in --help, the heads
# of the KEYS section in the man page.
# A short head shares its line with the text in the man page: the head ends at two spaces.
help_keys=$(sed -n -E '/^Keys on the board:$/,/^$/s/^  ([^ ]([^ ]| [^ ])*)   +.*$/\1/p' <<<"$help")
man_keys=$(sed -n -E '/^KEYS$/,/^[A-Z]/s/^       ([^ ]([^ ]| [^ ])*)( {2,}.*)?$/\1/p' <<<"$page")
if [[ -z "$help_keys" ]] || [[ "$help_keys" != "$man_keys" ]]; then
  echo "The keys differ. --help:"; echo "$help_keys"
  echo "man page:"; echo "$man_keys"
  failed=1
fi
footer=$(tail -n 1 <<<"$page")
if [[ "$footer" != *"avl-board $version"* || "$footer" != *"$date"* ]]; then
  echo "The man page's footer does not show version $version of $date: $footer"; failed=1
fi
exit "$failed"
