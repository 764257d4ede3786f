#!/bin/sh
# A reality check in the real program under Xvfb: chosen every 15 minutes in
# the preferences and shortened to 8 seconds by the test-only setting
# TINDORA_REALITY_CHECK_SECONDS, it shows over the game at rest; Continue
# takes it away and a game plays; the next shows once that game is settled;
# a bet waits while it shows; its Quit pays out and ends the program.
# With a folder as $2 it also leaves the screenshots of the session line and
# of the reality check there (session-line-<size>.png, reality-check-<size>.png,
# the screen's size in the name).
# Usage: reality_check_e2e.sh path/to/tindora [folder]
# Exit 77 (skipped) when Xvfb or the X tools are not installed.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: reality_check_e2e.sh path/to/tindora [folder]}
shots=
[ -n "${2:-}" ] && { shots=$(cd "$2" && pwd) || exit 1; }
need_x_tools
make_work_dir
size=${TINDORA_E2E_SCREEN:-1024x768}

run_in_xvfb "$size" "$program" "$work" "$size" "$shots" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 size=$3 shots=$4
. "$E2E_LIB"
use_work_dirs "$work"
settings=$work/settings
ini=$settings/Tindora.ini
mkdir -p "$settings"
printf '[play]\nRealityCheck=15\n' >"$settings/Preferences.ini"
export TINDORA_REALITY_CHECK_SECONDS=8

played() {
  sed -n "s/^CredPlayed=//p" "$ini" 2>/dev/null | tr -d ' \r'
}
# The check's orange rim along its top edge, over the middle of the scene.
check_shown() {
  [ "$(share_now 182 215 436 3 "rgb(255,200,60)")" -ge 80 ]
}

if [ -n "$shots" ]; then
  start_tindora "$program" --settings-dir "$settings"
else
  start_tindora "$program" --windowed --settings-dir "$settings"
fi
# The first falls due at rest, before any play.
wait_until 150 check_shown || fail "no reality check within 15 s of the start"
click_scene 267 351  # Continue
wait_until 30 '! check_shown' || fail "Continue did not take the check away"
put_in_credits "$ini"
click_scene 200 572  # bet 1
wait_until 30 '[ "$(played)" = "1" ]' || fail "bet 1 did not play"
wait_until 150 check_shown || fail "no reality check within 15 s of the game"
[ -n "$shots" ] && cp "$work/shot.png" "$shots/reality-check-$size.png"

click_scene 200 572  # bet 1 again: nothing plays while the check shows
hold_for 10 "a bet must not play under the check" '[ "$(played)" = "1" ]' ||
  fail "a bet played while the reality check showed"

click_scene 267 351  # Continue
wait_until 30 '! check_shown' || fail "Continue did not take the check away"
# The game at rest with its session line, nothing over it.
[ -n "$shots" ] && cp "$work/shot.png" "$shots/session-line-$size.png"
click_scene 200 572  # bet 1: play goes on
wait_until 30 '[ "$(played)" = "2" ]' || fail "no game after Continue"

wait_until 150 check_shown || fail "no reality check after the game that Continue let play"
click_scene 533 351  # the check's Quit: pays out and ends
expect_exit 50 "5 s after the check's Quit"
out=$(sed -n "s/^CredOut=//p" "$ini" | tr -d ' \r')
[ -n "$out" ] && [ "$out" -gt 0 ] || fail "Quit paid nothing out (CredOut '$out')"
echo "PASS: the check showed after the game, held a bet, Continue went on, its Quit paid out $out"
INSIDE
