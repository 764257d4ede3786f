#!/usr/bin/env bash
# Installs the Debian packages the build (and, with --test, the tests) need.
# As root it installs what is missing; otherwise it names the missing ones.
set -euo pipefail
build_pkgs=(cmake g++ make qt6-base-dev qt6-multimedia-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-dejavu-core)
test_pkgs=(xvfb xauth xdotool imagemagick x11-utils libx11-dev)
pkgs=("${build_pkgs[@]}")
if [[ "${1:-}" == "--test" ]]; then pkgs+=("${test_pkgs[@]}"); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then exit 0; fi
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "These Debian packages are missing: ${missing[*]}"
  echo "Install them with:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
