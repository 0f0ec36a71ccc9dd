#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The code checks that scripts/test.sh runs; each fails on any finding.
#   scripts/lint.sh format          clang-format: every C++ file of the repository as .clang-format
#                                   writes it
#   scripts/lint.sh tidy BUILD_DIR  clang-tidy (.clang-tidy) over the project's own sources in
#                                   that build's compile_commands.json, on every core
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  format)
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
    ;;
  tidy)
    build_dir="${2:?usage: scripts/lint.sh tidy BUILD_DIR}"
    # Only the project's own sources: not the generated ones, not Qt's moc output.
    own_sources="^$(pwd)/(src|tests|bench)/"
    log="$(mktemp)"
    if ! run-clang-tidy-14 -p "$build_dir" -quiet -j "$(nproc)" "$own_sources" >"$log" 2>&1; then
      grep -E -A3 '(warning|error):' "$log" || cat "$log"
      rm -f "$log"
      echo "clang-tidy found the above" >&2
      exit 1
    fi
    rm -f "$log"
    ;;
  *)
    echo "usage: scripts/lint.sh format | tidy BUILD_DIR" >&2
    exit 2
    ;;
esac
