#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running, testing or packaging the board needs and
# that the machine lacks. Usage: scripts/install-deps.sh [run|test|web|package]... (default: test)
# Quiet: one line names what it installs; apt's own output goes to build/install-deps.log, which
# is named when something fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libxcb1-dev zlib1g-dev fonts-dejavu-core librsvg2-bin)
# libclang-rt-14-dev holds libFuzzer's runtime, which clang only recommends; xclip reads and fills
# the clipboard of the real window from another process; xmllint (libxml2-utils) and unzip read
# the course packages back; the start-up benchmark reads the X screen's pixels through libx11.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev qt6-svg-dev xvfb xauth xdotool openbox x11-utils x11-xserver-utils
               xclip clang clang-tidy clang-format libclang-rt-14-dev desktop-file-utils appstream
               groff-base gettext at-spi2-core python3-pyatspi dbus python3 libxml2-utils unzip)
package_packages=(dpkg-dev file lintian)
# The web page: Emscripten builds it, and GoogleTest's sources for the core's tests under node;
# the browser tests show it in three engines: Chromium, Firefox (driven over WebDriver BiDi) and
# WebKitGTK, the engine Safari shares (its WebDriver starts MiniBrowser, which needs an X display:
# Xvfb, with xdotool for real pointer input). Any node and npm will do; Debian's where there is
# none.
web_packages=(cmake ninja-build emscripten googletest)
browser_packages=(chromium firefox-esr webkit2gtk-driver xvfb xauth xdotool openbox x11-utils)

packages=()
for set in "${@:-test}"; do
  case "$set" in
    run) packages+=("${build_packages[@]}") ;;
    test) packages+=("${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}" "${browser_packages[@]}") ;;
    web) packages+=("${web_packages[@]}") ;;
    package) packages+=("${build_packages[@]}" "${package_packages[@]}") ;;
    *) echo "install-deps.sh: no package set '$set' (run, test, web, package)" >&2; exit 2 ;;
  esac
  if [[ "$set" == test || "$set" == web ]]; then
    if ! command -v node >/dev/null; then packages+=(nodejs); fi
    if ! command -v npm >/dev/null; then packages+=(npm); fi
  fi
done

missing=()
for package in "${packages[@]}"; do
  if [[ " ${missing[*]} " == *" $package "* ]]; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then exit 0; fi

echo "Installing missing Debian packages: ${missing[*]}"
mkdir -p build
log=$PWD/build/install-deps.log
# apt's own output goes to the log; that it waits for another program's lock is said here.
exec 3>&2
if ! { APT_NOTICE_FD=3 scripts/apt-get.sh update &&
       APT_NOTICE_FD=3 scripts/apt-get.sh install -y --no-install-recommends "${missing[@]}"
     } >"$log" 2>&1
then
  echo "install-deps.sh: installing failed; apt's output is in $log" >&2
  exit 1
fi
