#!/bin/sh
# Full screen and the player's window in the real program, in a bare X server
# or under the window manager TINDORA_E2E_WM. On a 1920 by 1080 screen: a
# first start is full screen (the window manager's full-screen state where
# one runs, the whole screen, no frame); the menu (scaled with the scene,
# over its centre), the score card and the rules (by I) open over it; Escape gives an 800 by
# 600 window wholly on screen; a window the player put at 200,150 and sized
# 1000 by 700 comes back exactly after F11 and Escape, and is the one
# remembered after Quit and shown by the next start. On an 800 by 600 screen
# --windowed fits with its frame, Quit on screen. Keeps screenshots of the
# game, the menu, the score card and the rules full screen when given a folder.
# Usage: fullscreen_e2e.sh path/to/tindora [screenshot folder]
# Exit 77 (skipped) when Xvfb, the X tools or the window manager are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: fullscreen_e2e.sh path/to/tindora [screenshot folder]}
need_x_tools
make_work_dir
shots=${2:-$work}
mkdir -p "$shots" || exit 1

run_in_xvfb 1920x1080 "$program" "$work" "$shots" <<'INSIDE' || exit 1
#!/bin/sh
set -u
program=$1 work=$2 shots=$3
. "$E2E_LIB"
use_work_dirs "$work"
prefs=$work/settings/Preferences.ini

start_tindora "$program" --settings-dir "$work/settings"
wait_until 30 '[ "$(geometry)" = "1920x1080+0+0" ]' || fail "full screen is $(geometry), not 1920x1080+0+0"
wait_until 30 '[ "$(frame_geometry)" = "1920x1080+0+0" ]' || fail "full screen has a frame: $(frame_geometry)"
if [ -n "${TINDORA_E2E_WM:-}" ]; then
  wait_until 30 full_screen_state || fail "the window manager was not asked for full screen: $(xprop -id "$win" _NET_WM_STATE)"
fi
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -ge 20 ]' || fail "the game was not drawn full screen"
screenshot "$shots/game-1920x1080.png"

click_scene 668 57  # Menu
menu=$(wait_for_window 'Player Menu' 30)
[ -n "$menu" ] || fail "no Player Menu after a click on Menu"
# The menu is scaled with the scene (1.8 times) and opens over its centre (a
# window manager's title bar may push it down a little).
menu_place=$(window_shell "$menu" | awk -F= '{ g[$1] = $2 } END {
  printf "%dx%d %d,%d", g["WIDTH"], g["HEIGHT"], g["X"] + g["WIDTH"] / 2, g["Y"] + g["HEIGHT"] / 2 }')
echo "$menu_place" | awk -F'[ ,]' '{ dx = $2 - 960; dy = $3 - 540; exit !($1 == "454x526" && dx * dx <= 25 * 25 && dy * dy <= 25 * 25) }' ||
  fail "the menu is $menu_place, not 454x526 centred on 960,540"
# Its maroon over the reels' middle.
wait_until 30 '[ "$(share_now 340 230 120 80 "$dark_red")" -ge 50 ]' || fail "the menu was not drawn"
screenshot "$shots/menu-1920x1080.png"
click_menu_exit "$menu"
wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "the menu stayed open after Exit"

click_scene 758 556  # Scorecard
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -le 2 ]' || fail "Scorecard did not open the score card"
screenshot "$shots/scorecard-1920x1080.png"
click_scene 754 569  # Exit Scorecard, on the pay table
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -ge 20 ]' || fail "the score card did not close"

# The rules by their key, over the whole game: the first line drawn on its
# grid in its pink; Escape closes them.
give_keyboard "$win"
xdotool key i
wait_until 30 '[ "$(share_now 90 136 170 8 "rgb(251,64,183)")" -ge 50 ]' || fail "I did not open the rules"
screenshot "$shots/rules-1920x1080.png"
xdotool key Escape
wait_until 30 '[ "$(share_now 90 136 170 8 "rgb(251,64,183)")" -le 5 ]' || fail "Escape did not close the rules"

# Escape after a full-screen start: a window of the scene's size, wholly on screen.
give_keyboard "$win"
xdotool key Escape
wait_until 30 left_full_screen ||
  fail "after Escape the window is $(geometry), not 800x600"
wait_until 20 'on_screen 1920 1080' || fail "the 800x600 window is not wholly on screen: frame $(frame_geometry)"
tindora_running || fail "leaving full screen ended the program"

# The player's own window comes back from full screen exactly.
place_window 200 150 1000 700
give_keyboard "$win"
xdotool key F11
wait_until 30 'covers_screen 1920x1080' ||
  fail "F11 gave $(geometry) framed $(frame_geometry), not full screen"
xdotool key Escape
wait_until 30 '[ "$(geometry)" = "1000x700+200+150" ]' || fail "F11 and Escape gave $(geometry), not 1000x700+200+150"
quit_tindora
[ "$(pref FullScreen) $(pref Left),$(pref Top) $(pref Width)x$(pref Height)" = "0 200,150 1000x700" ] ||
  fail "the window remembered is not the player's: $(cat "$prefs")"

# The next start shows that window.
start_tindora "$program" --settings-dir "$work/settings"
wait_until 30 '[ "$(geometry)" = "1000x700+200+150" ]' || fail "the next start's window is $(geometry)"
quit_tindora
echo "PASS: 1920x1080 $(under_wm): full screen, menu and score card, Escape gave 800x600 on screen, the player's window back and remembered"
INSIDE

run_in_xvfb 800x600 "$program" "$work" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2
. "$E2E_LIB"
use_work_dirs "$work/small"

# A window no larger than the screen with its frame: every control, Quit too, on screen.
start_tindora "$program" --windowed --settings-dir "$work/small/settings"
wait_until 30 'on_screen 800 600' || fail "the window does not fit the screen: $(geometry), frame $(frame_geometry)"
scene_geometry
set -- $(scene_point 799 599)
[ "$1" -lt 800 ] && [ "$2" -lt 600 ] || fail "the scene's corner lies at $1,$2, off the screen"
framed=$(frame_geometry)
quit_tindora
echo "PASS: 800x600 $(under_wm): --windowed fits with its frame ($framed), Quit on screen"
INSIDE
