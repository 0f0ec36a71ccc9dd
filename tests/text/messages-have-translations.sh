#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every message that the sources use has its text in every language of po/, and every text there
# is still used. The messages are what xgettext finds in src/: the German text in tr("...") and
# message("...") in the C++ sources and in tr('...') in the page's scripts. No list of messages
# is kept by hand.
# Usage: messages-have-translations.sh SOURCE_DIR PO_DIR AVL_TEXT_GEN [POT_FILE]
# Exits 77 (skipped) without xgettext. POT_FILE, if given, keeps what xgettext found.
set -uo pipefail
sources=$1 po_dir=$2 generator=$3
if ! command -v xgettext >/dev/null; then
  echo "skipped: xgettext is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pot=$(realpath -m "${4:-$work/messages.pot}")

# Paths in the messages' references relative to the source tree.
(
  cd "$sources" || exit 1
  mapfile -t cpp < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
  mapfile -t js < <(find src -name '*.js' -o -name '*.mjs' | LC_ALL=C sort)
  common=(--from-code=UTF-8 --keyword= --keyword=tr --no-wrap --sort-by-file
          --package-name=avl-board)
  xgettext "${common[@]}" --language=C++ --keyword=message -o "$pot" "${cpp[@]}" || exit 1
  if ((${#js[@]} > 0)); then
    xgettext "${common[@]}" --language=JavaScript --join-existing -o "$pot" "${js[@]}" || exit 1
  fi
) || exit 1
if [[ ! -s "$pot" ]]; then
  echo "xgettext found no message at all in $sources/src"; exit 1
fi
"$generator" --check "$pot" "$po_dir"
