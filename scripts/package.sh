#!/usr/bin/env bash
# Builds the Debian package with the hardening flags Debian builds with, in
# build-deb/, and checks it with lintian (errors fail; warnings are shown).
# Prints the package's path last. Install it with:
#   sudo apt-get install ./build-deb/package/tindora_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# The game in /usr/games, as Debian keeps games; tindora-sim, a tool, in /usr/bin.
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTINDORA_GAME_BINDIR:STRING=games -DTINDORA_BUILD_TESTS=OFF -DTINDORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-deb -j"$(nproc)" --target tindora tindora-sim tindora_desktop_data
rm -rf build-deb/package
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/package/tindora_*.deb)
lintian --fail-on error --display-info "$deb"
echo "$deb"
