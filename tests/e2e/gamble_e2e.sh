#!/bin/sh
# The double-up in the real program: credits go in through the player menu,
# games are played until the Double Up button shows, the gamble screen opens
# over the main window (a screenshot of it is kept), the win is taken and the
# program quits with its meters balanced.
# Usage: gamble_e2e.sh path/to/tindora [gamble.png]
# Exit 77 (skipped) when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
usage="usage: gamble_e2e.sh path/to/tindora [gamble.png]"
program=${1:?$usage}

need_x_tools
make_work_dir
keep=${2:-$work/gamble.png}

run_in_xvfb 1024x768 "$program" "$work" "$keep" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 keep=$3
. "$E2E_LIB"
use_work_dirs "$work"
ini="$XDG_CONFIG_HOME/Tindora/Tindora.ini"

# With this seed the first game at 1 on one line wins: found by replaying
# seeds on the headless game (start, first paint, one game at bet 1).
seed=41
start_tindora "$program" --windowed --seed "$seed"
meter() { v=$(sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d ' \r'); echo "${v:-0}"; }

# With no credits the first bet opens the player menu.
put_in_credits "$ini"

# Games at 1 on one line until the double-up is offered; a bet while a game
# is under way is ignored, so each game has 6 s to end.
offered=
for game in $(seq 1 20); do
  click_scene 200 572
  wait_until 60 '[ "$(share_now 35 510 100 72 "$dark_red")" -lt 50 ]' && { offered=$game; break; }
done
[ -n "$offered" ] || fail "no double-up offered in 20 games"

click_scene 85 546  # Double Up
# The gamble screen is black where the main window shows its dark red.
wait_until 30 '[ "$(share_now 20 70 130 30 "rgb(0,0,0)")" -ge 90 ]' || fail "no gamble screen appeared after Double Up"
scene_geometry
convert "$work/shot.png" -crop "$(awk -v s="$S" -v ox="$OX" -v oy="$OY" \
  'BEGIN { printf "%dx%d+%d+%d", 800 * s, 600 * s, ox, oy }')" +repage -resize '800x600!' "$keep" ||
  fail "could not keep the screenshot"

click_scene 405 530  # Take Win
wait_until 30 '[ "$(share_now 20 70 130 30 "$dark_red")" -ge 90 ]' || fail "the main window did not come back after Take Win"

# Quit waits for the win to be counted up: ask until the program ends.
wait_until 50 'click_scene 758 584 2>/dev/null; ! tindora_running' || fail "still running 5 s after the first Quit"
expect_exit 0 "after Quit"
balance=$(( $(meter CredIn) - $(meter CredOut) - $(meter CredPlayed) + $(meter CredWon) ))
[ "$balance" -eq 0 ] || fail "meters do not balance after Quit: $balance"
echo "PASS: double-up offered after game $offered, gamble screen shown, win taken, meters balanced"
INSIDE
