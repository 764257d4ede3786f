#!/bin/sh
# Installs the build into a fresh prefix, as `cmake --install` and the
# package do, and checks the result: the layout, the menu entry and the
# AppStream data validate, the manual pages format cleanly, and the installed
# programs run from there.
# Usage: install_test.sh BUILD_DIR
# Exit 77 (skipped) when desktop-file-validate or appstreamcli is missing.
set -u
build=${1:?usage: install_test.sh BUILD_DIR}
id=org.tindora.Tindora

fail() {
  echo "FAIL: $*"
  exit 1
}
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "SKIP: $tool is not installed (apt-get install desktop-file-utils appstream)"
    exit 77
  }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"

expected="bin/tindora
bin/tindora-sim
share/applications/$id.desktop
share/doc/tindora/changelog.gz
share/doc/tindora/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/tindora-sim.1.gz
share/man/man6/tindora.6.gz
share/metainfo/$id.metainfo.xml
share/tindora/sounds/DU-Clonk.wav
share/tindora/sounds/DU-Ding.wav
share/tindora/sounds/TQ-QuietClonk.wav
share/tindora/sounds/TQ-Win.wav"
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || {
  echo "$actual" >"$prefix/actual.txt"
  echo "$expected" >"$prefix/expected.txt"
  diff "$prefix/expected.txt" "$prefix/actual.txt"
  fail "the installed files differ from the expected layout"
}
[ -x "$prefix/bin/tindora" ] && [ -x "$prefix/bin/tindora-sim" ] || fail "the programs are not executable"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx "Exec=tindora" "$prefix/share/applications/$id.desktop" || fail "the menu entry does not start tindora"
sed -n '/^\[Desktop Action play-windowed\]/,$p' "$prefix/share/applications/$id.desktop" |
  grep -qx "Exec=tindora --windowed" || fail "the menu entry has no action to play in a window"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the menu entry names another icon"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"

if command -v man >/dev/null 2>&1; then
  for page in "$prefix/share/man/man6/tindora.6.gz" "$prefix/share/man/man1/tindora-sim.1.gz"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
fi

version=$("$prefix/bin/tindora" --version) || fail "tindora --version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$version" = "tindora $release" ] || fail "'$version' is not the newest release '$release' of the metainfo"
"$prefix/bin/tindora-sim" par --threads 2 >"$prefix/par.txt" 2>&1 || { cat "$prefix/par.txt"; fail "tindora-sim par"; }
grep -q "9 lines" "$prefix/par.txt" || { cat "$prefix/par.txt"; fail "tindora-sim par printed no par sheet"; }
echo "PASS: $(echo "$expected" | wc -l) files installed, menu entry and metainfo valid, $version, par sheet printed"
