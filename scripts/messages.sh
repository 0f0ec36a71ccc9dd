#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The board's messages for translators, found in the sources by xgettext: the German text in
# tr("...") and message("...") in the C++ sources, in trCommandLine("...") (noted "command
# line"), and in tr('...') in the page's scripts. No list of messages is kept by hand.
#
# Usage: scripts/messages.sh update
#          writes build/messages/avl-board.pot and brings every po/<code>.po of po/LINGUAS up to
#          date with it (new messages empty, messages no source uses any more obsolete)
#        scripts/messages.sh extract SOURCE_ROOT OUT_DIR
#          writes OUT_DIR/avl-board.pot (every message) and OUT_DIR/board.pot (the board's alone)
#          from SOURCE_ROOT/src
set -euo pipefail

extract() {
  local root=$1 out
  mkdir -p "$2"
  out=$(realpath "$2")
  cd "$root"
  local cpp js
  mapfile -t cpp < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
  mapfile -t js < <(find src -name '*.js' -o -name '*.mjs' | LC_ALL=C sort)
  local common=(--from-code=UTF-8 --keyword= --keyword=tr --no-wrap --sort-by-file
                --package-name=avl-board)
  local pot
  for pot in avl-board board; do
    local keywords=(--keyword=message)
    if [[ $pot == avl-board ]]; then keywords+=('--keyword=trCommandLine:1,"command line"'); fi
    rm -f "$out/$pot.pot"
    xgettext "${common[@]}" "${keywords[@]}" --language=C++ -o "$out/$pot.pot" "${cpp[@]}"
    if ((${#js[@]} > 0)); then
      xgettext "${common[@]}" --language=JavaScript --join-existing -o "$out/$pot.pot" "${js[@]}"
    fi
    if [[ ! -s "$out/$pot.pot" ]]; then
      touch "$out/$pot.pot"  # no message at all: an empty catalogue
    fi
  done
}

case "${1:-}" in
  extract)
    extract "${2:?usage: scripts/messages.sh extract SOURCE_ROOT OUT_DIR}" \
            "${3:?usage: scripts/messages.sh extract SOURCE_ROOT OUT_DIR}"
    ;;
  update)
    cd "$(dirname "$0")/.."
    ( extract . build/messages )
    while read -r code; do
      msgmerge --quiet --update --backup=none --no-location --no-wrap "po/$code.po" \
               build/messages/avl-board.pot
      echo "po/$code.po is up to date with the sources"
    done < <(sed 's/#.*//' po/LINGUAS | tr -s ' \t' '\n' | grep -v '^$')
    ;;
  *)
    echo "usage: scripts/messages.sh update | extract SOURCE_ROOT OUT_DIR" >&2
    exit 2
    ;;
esac
