#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing the board needs and that the
# machine lacks. Usage: scripts/install-deps.sh [run|test]
set -euo pipefail

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev qt6-svg-dev xvfb xauth xdotool openbox x11-utils
               clang clang-tidy clang-format)

packages=("${build_packages[@]}")
if [[ "${1:-test}" == test ]]; then packages+=("${test_packages[@]}"); fi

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
