#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the release configuration for packaging with the flags
# Debian builds its packages with (dpkg-buildflags: -O2, hardening) and writes the Debian
# package into build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package
rm -f build/package/avl-board_*.deb
cpack --preset package >build/package/cpack.log 2>&1 || { cat build/package/cpack.log; exit 1; }
for deb in build/package/avl-board_*.deb; do echo "$deb ($(stat -c %s "$deb") bytes)"; done
