#!/usr/bin/env bash
# Installs the Debian packages the game needs to build; with --test also what
# the tests need, with --package what building and checking the .deb needs.
# As root it installs what is missing; otherwise it names the missing ones.
set -euo pipefail
game_pkgs=(cmake g++ make qt6-base-dev qt6-multimedia-dev libx11-dev fonts-dejavu-core
  nlohmann-json3-dev zlib1g-dev)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils
  openbox icewm fluxbox desktop-file-utils appstream man-db)
package_pkgs=(dpkg-dev file lintian)
pkgs=("${game_pkgs[@]}")
case "${1:-}" in
  "") ;;
  --test) pkgs+=("${test_pkgs[@]}") ;;
  --package) pkgs+=("${package_pkgs[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [--test | --package]" >&2
    exit 2
    ;;
esac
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
