#!/bin/sh
# Keys never take credits out unless the take-out question is answered Y, in a
# bare X server or under the window manager TINDORA_E2E_WM: 100 credits in by
# keys, nine lines, then F5 (180 a game) is refused and the Player Menu opens
# saying why. Space, Return and Enter (the keypad's) there leave the menu:
# CredOut in Tindora.ini and the Credits on the screen stay as they were. In
# the menu T and G ask the question; Space, Return, Enter, Escape and N answer
# no, and only Y takes the 100 out.
# Usage: take_out_keys_e2e.sh path/to/tindora
# Exit 77 (skipped) when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: take_out_keys_e2e.sh path/to/tindora}
need_x_tools
make_work_dir

run_in_xvfb 1024x768 "$program" "$work" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2
. "$E2E_LIB"
use_work_dirs "$work"
ini="$XDG_CONFIG_HOME/Tindora/Tindora.ini"
meter() { v=$(sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d ' \r'); echo "${v:-0}"; }
question() {  # the question's window (titled Tindora as the game's), or nothing
  xdotool search --onlyvisible --name '^Tindora$' | grep -v "^$win\$" | head -n 1
}
question_open() {  # shown, with the keyboard
  _question=$(question)
  [ -n "$_question" ] && [ "$(focused_window)" = "$_question" ]
}
credits_shown() {  # a digest of the Credits counter's pixels on the screen
  scene_digest 536 10 80 22
}
refused_menu() {  # F5 at nine lines is refused: the Player Menu, $menu, opens with the keyboard and says why
  give_keyboard "$win" || fail "could not give the window the keyboard"
  xdotool key F5
  menu=$(wait_for_window 'Player Menu' 30)
  [ -n "$menu" ] || fail "no Player Menu after a refused F5"
  wait_until 30 '[ "$(focused_window)" = "$menu" ]' || fail "the menu did not take the keyboard"
  wait_until 30 '[ "$(reason_share "$menu")" -ge 3 ]' || fail "the menu does not say why the game was refused"
}

start_tindora "$program" --windowed
give_keyboard "$win" || fail "could not give the window the keyboard"

# 100 in: F1 with no credits opens the menu; I steps by 100, nine Downs from 1000, A puts it in.
xdotool key F1
menu=$(wait_for_window 'Player Menu' 30)
[ -n "$menu" ] || fail "no Player Menu after a bet with no credits"
wait_until 30 '[ "$(focused_window)" = "$menu" ]' || fail "the menu did not take the keyboard"
xdotool key i Down Down Down Down Down Down Down Down Down a
wait_until 30 '[ "$(meter CredIn)" = 100 ]' || fail "I, nine Downs and A put in $(meter CredIn), not 100"
xdotool key Escape
wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "Escape did not close the menu"
give_keyboard "$win" || fail "could not give the window the keyboard"
xdotool key 9
wait_until 30 '[ -z "$(wrong_markers 9 "$work/markers.png")" ]' || fail "$(wrong_markers 9 "$work/markers.png")"
shown=$(credits_shown)

# The keys that play again in the main window, pressed in the menu a refused game opened.
for key in space Return KP_Enter; do
  refused_menu
  xdotool key "$key"
  wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "$key did not leave the menu"
  hold_for 10 "a take-out or a question after $key would show well within a second" \
    '[ "$(meter CredOut)" = 0 ] && [ -z "$(question)" ]' || fail "$key took out $(meter CredOut) or asked"
  [ "$(credits_shown)" = "$shown" ] || fail "the Credits on the screen changed after $key"
done
[ "$(meter GameNumber)" = 0 ] || fail "a game was played"

# The question: asked by T (Take Out) and G (the other game type); only Y says yes.
refused_menu
for opener in t g; do
  for key in space Return KP_Enter Escape n; do
    xdotool key "$opener"
    wait_until 30 question_open || fail "$opener did not ask with the keyboard on the question"
    xdotool key "$key"
    wait_until 30 '[ -z "$(question)" ]' || fail "$key did not answer the question of $opener"
    [ "$(meter CredOut)" = 0 ] || fail "$key answering $opener took out $(meter CredOut)"
    wait_until 30 '[ "$(focused_window)" = "$menu" ]' || fail "the menu did not get the keyboard back after $key"
  done
done
[ "$(credits_shown)" = "$shown" ] || fail "the Credits on the screen changed while the questions were answered no"
xdotool key t
wait_until 30 question_open || fail "T did not ask"
xdotool key y
wait_until 30 '[ "$(meter CredOut)" = 100 ]' || fail "Y took out $(meter CredOut), not 100"
wait_until 30 '[ "$(credits_shown)" != "$shown" ]' || fail "the Credits on the screen did not change after Y"
xdotool key Escape
wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "Escape did not close the menu"
give_keyboard "$win"
xdotool key q
expect_exit 50 "5 s after Q"
echo "PASS: $(under_wm): Space, Return and Enter in a refused game's menu took nothing out; T's and G's questions answered no by Space, Return, Enter, Escape and N; Y took out 100"
INSIDE
