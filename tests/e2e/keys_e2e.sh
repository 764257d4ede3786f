#!/bin/sh
# The keyboard in the real program: S opens the score card, a bet key behind
# it plays nothing, Escape closes it, 9 plays nine lines, Q quits.
# Usage: keys_e2e.sh path/to/tindora
# Exit 77 (skipped) when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: keys_e2e.sh path/to/tindora}
need_x_tools
make_work_dir

run_in_xvfb 1024x768 "$program" "$work" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2
. "$E2E_LIB"
use_work_dirs "$work"
games="$XDG_CONFIG_HOME/Tindora/Games.ini"

start_tindora "$program" --windowed
# No window manager gives the window the keyboard: it is given directly.
xdotool windowfocus --sync "$win" || fail "could not give the window the keyboard"

xdotool key s
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -le 2 ]' || fail "S did not open the score card"
xdotool key space F1
xdotool key Escape
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -ge 20 ]' || fail "Escape did not close the score card"
[ -z "$(sed -n 's/^GamesPlayed=//p' "$games" 2>/dev/null)" ] || fail "a game was played behind the score card"

xdotool key 9
wait_until 30 '[ -z "$(wrong_markers 9 "$work/markers.png")" ]' || fail "$(wrong_markers 9 "$work/markers.png")"

xdotool key q
expect_exit 50 "5 s after Q"
echo "PASS: S and Escape open and close the score card, nothing played behind it, 9 lines, Q quits"
INSIDE
