#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much the web page grew since a base revision: builds avl-board.html of that revision in a
# temporary worktree (the compiler cache makes that cheap) beside this tree's page, and prints
# both sizes and the growth against its budget (less than 25 KB).
#
# Usage: bench/web/page-growth.sh [BASE]   (BASE: a revision, the merge base with main if left
#        out; this tree's page is built first with scripts/web.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."

base_name="${1:-$(git merge-base HEAD main)}"
base=$(git rev-parse --verify --end-of-options "${base_name}^{commit}")
budget=$((25 * 1000))

cmake --preset web >/dev/null
cmake --build --preset web --target avl-board-page >/dev/null
after=$(stat -c %s build/web/avl-board.html)

scratch=$(mktemp -d)
cleanup() {
  git worktree remove --force "$scratch/tree" >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
git worktree add --detach "$scratch/tree" "$base" >/dev/null 2>&1
(cd "$scratch/tree" && cmake --preset web >/dev/null &&
   cmake --build --preset web --target avl-board-page >/dev/null)
before=$(stat -c %s "$scratch/tree/build/web/avl-board.html")

growth=$((after - before))
echo "avl-board.html at ${base:0:12}: $before bytes"
echo "avl-board.html now: $after bytes"
echo "growth: $growth bytes (budget: less than $budget bytes): $( ((growth < budget)) && echo within || echo OVER)"
