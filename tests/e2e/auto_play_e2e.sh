#!/bin/sh
# Auto play in the real program stops after the number of games chosen:
# credits in, Auto-Play opens the choice (10 games offered first), the loss
# and single-win limits are stepped to 100 and 250 (never reached here),
# Start plays ten paid games and no eleventh. --seed 1 plays no free games
# among them, so the record's GameNumber reads 10; the choice is remembered
# in Preferences.ini. Full screen at 1920 by 1080; with a folder given, the
# choice's screenshot is kept there as auto-play-choice-1920x1080.png.
# Usage: auto_play_e2e.sh path/to/tindora [folder]
# Exit 77 (skipped) when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: auto_play_e2e.sh path/to/tindora [folder]}
shots=
if [ -n "${2:-}" ]; then
  shots=$(cd "$2" && pwd) || exit 1
fi
need_x_tools
make_work_dir

run_in_xvfb 1920x1080 "$program" "$work" "$shots" <<'INSIDE' || exit 1
#!/bin/sh
set -u
program=$1 work=$2 shots=$3
. "$E2E_LIB"
use_work_dirs "$work"
settings=$work/settings
ini=$settings/Tindora.ini
mkdir -p "$settings"
value() {  # key: the stored text in Tindora.ini
  sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d ' \r'
}
step_choice() {  # clicks the choice's arrow at the scene point $1 $2 and waits until the value beside it shows anew
  _value_top=$(($2 - 13))
  _value_was=$(scene_digest 390 "$_value_top" 150 26)
  click_scene "$1" "$2"
  wait_until 30 '[ "$(scene_digest 390 "$_value_top" 150 26)" != "$_value_was" ]' ||
    fail "the arrow at $1,$2 did not step the value beside it"
}

start_tindora "$program" --seed 1 --settings-dir "$settings"
put_in_credits "$ini"
click_scene 758 16  # Auto-Play: the choice over the game
wait_until 30 auto_play_choice_shown || fail "Auto-Play did not open its choice"
step_choice 564 278  # the loss limit: 50
step_choice 564 278  # 100
for _ in 1 2 3; do step_choice 564 322; done  # the single-win limit: 50, 100, 250
[ "$(value GameNumber)" = 0 ] || fail "a game started before Start: GameNumber $(value GameNumber)"
if [ -n "$shots" ]; then
  screenshot "$work/choice.png"
  cp "$work/choice.png" "$shots/auto-play-choice-1920x1080.png"
fi
click_scene 331 406  # Start
wait_until 900 '[ "$(value GameNumber)" = 10 ]' || fail "ten games were not played: GameNumber $(value GameNumber)"
hold_for 80 "a game after the tenth would start within a second or two" '[ "$(value GameNumber)" = 10 ]' ||
  fail "auto play went on after ten games: GameNumber $(value GameNumber)"
prefs=$settings/Preferences.ini
[ "$(pref Games)" = 10 ] && [ "$(pref LossLimit)" = 100 ] && [ "$(pref WinLimit)" = 250 ] ||
  fail "the choice was not remembered: $(cat "$prefs")"
quit_tindora
INSIDE
echo "PASS: auto play of 10 games stopped after the tenth"
