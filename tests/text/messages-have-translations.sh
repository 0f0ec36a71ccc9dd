#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every message that the sources use has its text in every language of the PO files, with the
# note "command line" where the command line uses it, and every text there is still used. The
# messages are what scripts/messages.sh finds in SOURCE_DIR/src; no list is kept by hand.
# Usage: messages-have-translations.sh SOURCE_DIR PO_DIR AVL_TEXT_GEN. Exits 77 (skipped)
# without xgettext.
set -uo pipefail
sources=$1 po_dir=$2 generator=$3
if ! command -v xgettext >/dev/null; then
  echo "skipped: xgettext is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/../../scripts/messages.sh" extract "$sources" "$work" || exit 1
"$generator" --check "$work/avl-board.pot" "$work/board.pot" "$po_dir"
