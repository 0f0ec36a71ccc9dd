#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing the board needs and that the
# machine lacks. Usage: scripts/install-deps.sh [run|test|web]
set -euo pipefail

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins zlib1g-dev fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev qt6-svg-dev xvfb xauth xdotool openbox x11-utils x11-xserver-utils
               clang clang-tidy clang-format)

packages=("${build_packages[@]}")
if [[ "${1:-test}" == test ]]; then packages+=("${test_packages[@]}"); fi

# The web page: Emscripten builds it, and GoogleTest's sources for the core's tests under node;
# the browser tests show it in Chromium. Any node and npm will do; Debian's where there is none.
web_packages=(cmake ninja-build emscripten googletest)
if [[ "${1:-test}" == test ]]; then packages+=("${web_packages[@]}" chromium); fi
if [[ "${1:-test}" == web ]]; then packages=("${web_packages[@]}"); fi
if [[ "${1:-test}" != run ]]; then
  if ! command -v node >/dev/null; then packages+=(nodejs); fi
  if ! command -v npm >/dev/null; then packages+=(npm); fi
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then exit 0; fi

echo "Installing missing Debian packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
