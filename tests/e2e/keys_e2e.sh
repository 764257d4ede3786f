#!/bin/sh
# The keyboard in the real program, in a bare X server or under the window
# manager TINDORA_E2E_WM: S opens the score card, a bet key and auto play
# behind it do nothing, Escape closes it, 9 plays nine lines; a bet with no credits opens
# the Player Menu, which says why and takes the keyboard; there Up, Up, Down
# change the amount by two steps up and one down, A puts it in; the take-out
# question takes the keyboard, Escape answers no and Y yes; Q quits.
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

ini="$XDG_CONFIG_HOME/Tindora/Tindora.ini"
meter() { v=$(sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d ' \r'); echo "${v:-0}"; }

start_tindora "$program" --windowed
give_keyboard "$win" || fail "could not give the window the keyboard"

xdotool key s
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -le 2 ]' || fail "S did not open the score card"
# Keys of the main window (Space and Enter are the score card's own: they close it).
xdotool key F1 a
# With no credits in, a bet or auto play taken would open the Player Menu, which shows well within a second.
hold_for 10 "a bet or auto play taken behind the score card would open the Player Menu" \
  '[ -z "$(window_titled "Player Menu")" ] && [ "$(meter GameNumber)" = 0 ]' ||
  fail "a key behind the score card was taken"
[ "$(share_now 0 0 800 600 "$dark_red")" -le 2 ] || fail "the score card closed on keys it does not take"
xdotool key Escape
wait_until 30 '[ "$(share_now 0 0 800 600 "$dark_red")" -ge 20 ]' || fail "Escape did not close the score card"
[ -z "$(sed -n 's/^GamesPlayed=//p' "$games" 2>/dev/null)" ] || fail "a game was played behind the score card"

xdotool key 9
wait_until 30 '[ -z "$(wrong_markers 9 "$work/markers.png")" ]' || fail "$(wrong_markers 9 "$work/markers.png")"

# A bet with no credits is refused: the menu opens, says why and has the keyboard.
xdotool key F1
menu=$(wait_for_window 'Player Menu' 30)
[ -n "$menu" ] || fail "no Player Menu after a bet with no credits"
wait_until 30 '[ "$(focused_window)" = "$menu" ]' || fail "the menu did not take the keyboard"
wait_until 30 '[ "$(reason_share "$menu")" -ge 3 ]' || fail "the menu does not say why the game was refused"

# Up, Up, Down from 1000 at a step of 1000: 2000, put in by A.
xdotool key Up Up Down a
wait_until 30 '[ "$(meter CredIn)" = 2000 ]' || fail "Up, Up, Down and A put in $(meter CredIn), not 2000"

# The take-out question has the keyboard: Escape answers no, Y yes.
question() {  # the question's window (titled Tindora as the game's), or nothing
  xdotool search --onlyvisible --name '^Tindora$' | grep -v "^$win\$" | head -n 1
}
question_open() {  # shown, with the keyboard
  _question=$(question)
  [ -n "$_question" ] && [ "$(focused_window)" = "$_question" ]
}
xdotool key t
wait_until 30 question_open || fail "the take-out question did not take the keyboard"
xdotool key Escape
wait_until 30 '[ -z "$(question)" ]' || fail "Escape did not answer the question"
[ "$(meter CredOut)" = 0 ] || fail "Escape took out $(meter CredOut)"
wait_until 30 '[ "$(focused_window)" = "$menu" ]' || fail "the menu did not get the keyboard back from the question"
xdotool key t
wait_until 30 question_open || fail "the take-out question did not take the keyboard a second time"
xdotool key y
wait_until 30 '[ "$(meter CredOut)" = 2000 ]' || fail "Y took out $(meter CredOut), not 2000"
wait_until 30 '[ "$(focused_window)" = "$menu" ]' || fail "the menu did not get the keyboard back after Y"
xdotool key Escape
wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "Escape did not close the menu"

give_keyboard "$win"
xdotool key q
expect_exit 50 "5 s after Q"
echo "PASS: $(under_wm): S and Escape open and close the score card, nothing played behind it, 9 lines, a refused bet's menu says why and has the keyboard, Up Up Down gave 2000, the question answers Escape and Y, Q quits"
INSIDE
