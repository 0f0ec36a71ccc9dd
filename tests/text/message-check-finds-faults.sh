#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The check that every message has its translations, on a small source tree of its own: it
# passes where every message has its text, and fails, naming the message, where one is missing,
# unused, a tool's unconfirmed guess, empty, or has other blanks than its German text, where a
# message of the command line lacks its note or the board's carries it, and where the board and
# the command line share a message; and where a file's header names another language or a listed
# language has no file.
# Usage: message-check-finds-faults.sh CHECK_SCRIPT AVL_TEXT_GEN. Exits 77 (skipped) without
# xgettext.
set -uo pipefail
check=$1 generator=$2
if ! command -v xgettext >/dev/null; then
  echo "skipped: xgettext is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/src/page" "$work/tree/po"
cat >"$work/tree/src/board.cpp" <<'CPP'
constexpr auto kCaption = text::message("Eins");
void f() {
  show(tr("Zwei"));
  show(text::fill(text::tr("Drei {0}"), {"x"}));
  show(tr("Sechs "
          "Sieben"));
  show(something("Nicht gemeint"));  // no message
  std::fputs(text::trCommandLine("Acht {0}").data(), stderr);
}
CPP
cat >"$work/tree/src/page/view.js" <<'JS'
element.textContent = board.tr('Vier');
JS
echo "en" >"$work/tree/po/LINGUAS"

entry() { printf 'msgid "%s"\nmsgstr "%s"\n\n' "$1" "$2"; }
command_line_entry() { printf '#. command line\n'; entry "$@"; }
header() { printf 'msgid ""\nmsgstr ""\n"Language: %s\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n' "$1"; }
good_po() {
  header en
  entry "Eins" "One"
  entry "Zwei" "Two"
  entry "Drei {0}" "Three {0}"
  entry "Vier" "Four"
  entry "Sechs Sieben" "Six Seven"
  command_line_entry "Acht {0}" "Eight {0}"
}

failed=0
# Runs the check on the tree with po/en.po as given on stdin; expects its exit code and, on
# failure, these words in what it says.
expect() {
  local name=$1 code=$2 says=$3
  cat >"$work/tree/po/en.po"
  local output status
  output=$("$check" "$work/tree" "$work/tree/po" "$generator" 2>&1)
  status=$?
  if [[ $status -ne $code ]]; then
    echo "FAIL $name: exit code $status, not $code"; echo "$output"; failed=1; return
  fi
  if [[ -n "$says" && "$output" != *"$says"* ]]; then
    echo "FAIL $name: does not say '$says':"; echo "$output"; failed=1; return
  fi
  echo "ok   $name"
}

good_po | expect "every message has its text" 0 ""
good_po | grep -v -e '"Vier"' -e '"Four"' | expect "a message of the page without its text" 1 'no en text for "Vier"'
{ good_po; entry "Fünf" "Five"; } | expect "a text no source uses" 1 'no source uses this message any more: "Fünf"'
good_po | sed 's/^msgid "Zwei"/#, fuzzy\nmsgid "Zwei"/' | expect "a fuzzy guess" 1 'no en text for "Zwei"'
good_po | sed 's/^msgstr "One"/msgstr ""/' | expect "an empty text" 1 'no en text for "Eins"'
good_po | sed 's/^msgstr "Three {0}"/msgstr "Three"/' | expect "other blanks" 1 "blanks"
good_po | sed 's/^msgid "Sechs Sieben"/msgid "Sechs "/' | expect "a message over two literals" 1 'no en text for "Sechs Sieben"'
good_po | sed 's/Language: en/Language: fr/' | expect "another language in the header" 1 "names the language 'fr', not 'en'"
good_po | grep -v '^#\. command line' | expect "the command line's message without its note" 1 '"Acht {0}" is the command line'"'"'s and needs the note'
good_po | sed 's/^msgid "Zwei"/#. command line\nmsgid "Zwei"/' | expect "the board's message with the note" 1 '"Zwei" is the board'"'"'s, not the command line'"'"'s'
echo '  std::fputs(text::trCommandLine("Zwei").data(), stderr);' >>"$work/tree/src/board.cpp"
good_po | sed 's/^msgid "Zwei"/#. command line\nmsgid "Zwei"/' | expect "a message of both the board and the command line" 1 'the board and the command line both use "Zwei"'
sed -i '$d' "$work/tree/src/board.cpp"
echo "en sv" >"$work/tree/po/LINGUAS"
good_po | expect "a listed language without its file" 1 "cannot read $work/tree/po/sv.po"
exit "$failed"
