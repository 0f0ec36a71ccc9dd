#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package with lintian: any error or warning fails; infos and pedantic hints
# are shown too. Usage: tests/package/lintian.sh DEB
set -euo pipefail
deb=$1
echo "lintian $deb ($(stat -c %s "$deb") bytes)"
lintian --fail-on error,warning --info --pedantic "$deb"
echo "lintian: no error, no warning"
