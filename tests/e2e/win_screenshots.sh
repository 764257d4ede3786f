#!/bin/sh
# The screenshots of a marked win in the real program, full screen at 1920 by
# 1080 under the window manager TINDORA_E2E_WM (openbox by default): the game
# started with --seed 30 plays nine lines at 1 and wins on lines 2, 6 and 9;
# one step after the win its symbols are framed, and the screenshot is taken
# while every paying line shows with its frames. Taken once with the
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

# True while the win's first step shows: line 6's frame on reel 1's top
# symbol and line 9's on its middle one, both at once.
both_framed() {
  screenshot "$work/shot.png"
  [ "$(scene_share "$work/shot.png" 40 140 3 90 "$six")" -ge 60 ] &&
    [ "$(scene_share "$work/shot.png" 40 270 3 90 "$nine")" -ge 60 ]
}

# $1 the palette, $2 and $3 lines 6 and 9's colours in it, $4 the screenshot's name.
shoot() {
  settings=$work/settings-$1
  mkdir -p "$settings"
  printf '[lines]\nPalette=%s\n' "$1" >"$settings/Preferences.ini"
  start_tindora "$program" --seed 30 --settings-dir "$settings"
  put_in_credits "$settings/Tindora.ini"
  click_scene 600 520  # 9 lines
  wait_until 30 '[ -z "$(wrong_markers 9 "$work/markers.png")" ]' || fail "nine lines did not colour every marker ($1)"
  click_scene 200 572  # bet 1
  # The settled win: line 6 drawn over the reels.
  six=$2 nine=$3
  wait_until 150 both_framed || fail "the winning symbols were not framed ($1)"
  cp "$work/shot.png" "$shots/$4"
  quit_tindora
}

shoot Standard "rgb(0,247,204)" "rgb(247,246,89)" marked-win-1920x1080.png
shoot Accessible "rgb(115,165,125)" "rgb(11,0,46)" accessible-palette-1920x1080.png
INSIDE
echo "PASS: screenshots in $shots"
