#!/bin/sh
# Full screen in the real program on a 1920 by 1080 screen with no window
# manager: the window covers the whole screen, the menu (scaled with the
# scene, over its centre) and the score card open over it, Escape leaves full screen for an 800 by 600 window, and Quit
# ends the program. Keeps screenshots of the game, the menu and the score
# card when given a folder.
# Usage: fullscreen_e2e.sh path/to/tindora [screenshot folder]
# Exit 77 (skipped) when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: fullscreen_e2e.sh path/to/tindora [screenshot folder]}
need_x_tools
make_work_dir
shots=${2:-$work}
mkdir -p "$shots" || exit 1

run_in_xvfb 1920x1080 "$program" "$work" "$shots" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 shots=$3
. "$E2E_LIB"
use_work_dirs "$work"

geometry() {  # prints WIDTHxHEIGHT+X+Y of $win
  xdotool getwindowgeometry --shell "$win" | awk -F= '{ g[$1] = $2 } END { printf "%dx%d+%d+%d", g["WIDTH"], g["HEIGHT"], g["X"], g["Y"] }'
}

start_tindora "$program" --settings-dir "$work/settings"
wait_until 30 '[ "$(geometry)" = "1920x1080+0+0" ]' || fail "full screen is $(geometry), not 1920x1080+0+0"
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -ge 20 ]' || fail "the game was not drawn full screen"
screenshot "$shots/game-1920x1080.png"

click_scene 668 57  # Menu
menu=$(wait_for_window 'Player Menu' 30)
[ -n "$menu" ] || fail "no Player Menu after a click on Menu"
# The menu is scaled with the scene (1.8 times) and opens over its centre.
menu_place=$(xdotool getwindowgeometry --shell "$menu" | awk -F= '{ g[$1] = $2 } END {
  printf "%dx%d %d,%d", g["WIDTH"], g["HEIGHT"], g["X"] + g["WIDTH"] / 2, g["Y"] + g["HEIGHT"] / 2 }')
case $menu_place in
  "454x349 "9[56]?,5[34]?) ;;
  *) fail "the menu is $menu_place, not 454x349 centred on 960,540" ;;
esac
# Its maroon over the reels' middle.
wait_until 30 '[ "$(share_now 340 260 120 80 "$dark_red")" -ge 50 ]' || fail "the menu was not drawn"
screenshot "$shots/menu-1920x1080.png"
click_menu_exit "$menu"
wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "the menu stayed open after Exit"

click_scene 758 556  # Scorecard
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -le 2 ]' || fail "Scorecard did not open the score card"
screenshot "$shots/scorecard-1920x1080.png"
click_scene 754 569  # Exit Scorecard, on the pay table
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -ge 20 ]' || fail "the score card did not close"

xdotool key --window "$win" Escape
wait_until 30 '[ "$(geometry | cut -d+ -f1)" = "800x600" ]' ||
  fail "after Escape the window is $(geometry), not 800x600"
tindora_running || fail "leaving full screen ended the program"

quit_tindora
echo "PASS: full screen 1920x1080 without a window manager, menu and score card shown, Escape gave 800x600"
INSIDE
