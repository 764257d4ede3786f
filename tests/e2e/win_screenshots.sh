#!/bin/sh
# The screenshots of a marked win in the real program, full screen at 1920 by
# 1080 under the window manager TINDORA_E2E_WM (openbox by default): the game
# started with --seed 30 plays nine lines at 1 and wins on lines 2, 6 and 9;
# one step after the win its symbols are framed. Taken once with the
# standard line colours and once with the accessible ones (chosen in the
# preferences file before the start).
# Usage: win_screenshots.sh path/to/tindora folder
# Writes marked-win-1920x1080.png and accessible-palette-1920x1080.png there.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: win_screenshots.sh path/to/tindora folder}
shots=$(cd "${2:?usage: win_screenshots.sh path/to/tindora folder}" && pwd) || exit 1
need_x_tools
make_work_dir
export TINDORA_E2E_WM=${TINDORA_E2E_WM:-openbox}

run_in_xvfb 1920x1080 "$program" "$work" "$shots" <<'INSIDE' || exit 1
#!/bin/sh
set -u
program=$1 work=$2 shots=$3
. "$E2E_LIB"
use_work_dirs "$work"

# $1 the palette, $2 line 6's colour in it, $3 the screenshot's name.
shoot() {
  settings=$work/settings-$1
  mkdir -p "$settings"
  printf '[lines]\nPalette=%s\n' "$1" >"$settings/Preferences.ini"
  start_tindora "$program" --seed 30 --settings-dir "$settings"
  put_in_credits "$settings/Tindora.ini"
  click_scene 600 520  # 9 lines
  sleep 0.5
  click_scene 200 572  # bet 1
  # The settled win: line 6 drawn over the reels.
  wait_until 100 '[ "$(share_now 36 108 728 384 "$2")" -ge 1 ]' || fail "no win line drawn ($1)"
  sleep 2.1  # one step of the win's showing: the symbols framed
  screenshot "$shots/$3"
  quit_tindora
}

shoot Standard "rgb(0,247,204)" marked-win-1920x1080.png
shoot Accessible "rgb(115,165,125)" accessible-palette-1920x1080.png
INSIDE
echo "PASS: screenshots in $shots"
