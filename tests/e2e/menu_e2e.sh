#!/bin/sh
# The player menu in the real program: with no credits a bet opens the
# "Player Menu" dialog, "Add Credits" puts in 1000, the dialog's close box
# closes it, the next bet plays a game at 1, and Quit leaves the meters and
# the game counter in the settings files.
# Usage: menu_e2e.sh path/to/tindora path/to/close_window
# Exit 77 (skipped) when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
usage="usage: menu_e2e.sh path/to/tindora path/to/close_window"
program=${1:?$usage}
closer=${2:?$usage}

need_x_tools
make_work_dir

run_in_xvfb 1024x768 "$program" "$closer" "$work" <<'INSIDE'
#!/bin/sh
set -u
program=$1 closer=$2 work=$3
. "$E2E_LIB"
use_work_dirs "$work"
ini="$XDG_CONFIG_HOME/Tindora/Tindora.ini"
games="$XDG_CONFIG_HOME/Tindora/Games.ini"

# At 800 by 600 in --windowed, so scene and window coordinates agree.
start_tindora "$program" --windowed

value() {  # file key: the stored text, quotes kept
  sed -n "s/^$2=//p" "$1" 2>/dev/null | tr -d '\r'
}

# No credits yet: the bet opens the player menu instead of playing.
click_scene 200 572  # bet 1
menu=$(wait_for_window 'Player Menu' 30)
[ -n "$menu" ] || fail "no Player Menu dialog appeared after a bet with no credits"
eval "$(window_shell "$menu")"
# It grows by a row that says why it opened, in yellow.
[ "$WIDTH" -eq 252 ] && [ "$HEIGHT" -eq 310 ] || fail "the menu is ${WIDTH}x$HEIGHT, not 252x310"
wait_until 30 '[ "$(reason_share "$menu")" -ge 3 ]' || fail "the menu does not say why it opened"
click_add_credits "$menu"
wait_until 20 '[ "$(value "$ini" CredIn)" = "1000" ]' || fail "Add Credits did not book 1000 as put in"

# The close box, as a window manager sends it.
"$closer" "$menu" || fail "could not ask the menu to close"
wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "the menu stayed open after its close box"
tindora_running || fail "closing the menu ended the program"

click_scene 200 572  # bet 1: one game at 1 on one line
wait_until 30 '[ -n "$(value "$games" GamesPlayed)" ]' || fail "the second bet played no game"
[ -z "$(window_titled 'Player Menu')" ] || fail "the menu opened again with 1000 credits in"

quit_tindora

[ "$(value "$ini" CredIn)" = "1000" ] || fail "CredIn is '$(value "$ini" CredIn)', not 1000"
[ "$(value "$ini" CredPlayed)" = "1" ] || fail "CredPlayed is '$(value "$ini" CredPlayed)', not 1"
[ "$(value "$games" GamesPlayed | tr -d '"')" = " 1" ] ||
  fail "GamesPlayed is '$(value "$games" GamesPlayed)', not \" 1\""
out=$(value "$ini" CredOut) won=$(value "$ini" CredWon)
[ $((1000 - out - 1 + won)) -eq 0 ] || fail "meters do not balance: out $out, won $won"
echo "PASS: menu opened by a bet, 1000 added, closed by its close box, one game played, meters stored"
INSIDE
