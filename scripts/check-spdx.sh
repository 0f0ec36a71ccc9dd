#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of the project (C++, CMake, shell, the web page's scripts, style
# and markup) names its licence in an SPDX line near its top, so that a file added later is not
# forgotten.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while IFS= read -r file; do
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    missing+=("$file")
  fi
done < <(git ls-files -- '*.cpp' '*.h' '*.h.in' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
                          '*.js' '*.mjs' '*.css' '*.html')

if ((${#missing[@]} > 0)); then
  echo "No SPDX-License-Identifier line in the first lines of:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
