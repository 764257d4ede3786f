#!/bin/sh
# Nothing of the player's credits is lost however the program ends: credits go
# in, auto play runs, and the program is killed (SIGKILL) at random moments
# several times, then ended once by SIGTERM; each time it starts again on the
# same settings, auto play goes on, and at the end Quit pays out what is left.
# The meters then reconcile to 0: every credit staked, won and put in is
# accounted for. The settings folder is given with --settings-dir and holds
# files of other programs, which the game leaves alone, and a temporary file
# of an interrupted write of its own, which it removes.
# Usage: kill_e2e.sh path/to/tindora [kills] [seed]
# Exit 77 (skipped) when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
usage="usage: kill_e2e.sh path/to/tindora [kills] [seed]"
program=${1:?$usage}
kills=${2:-4}
seed=${3:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}

need_x_tools
make_work_dir

run_in_xvfb 1024x768 "$program" "$work" "$kills" "$seed" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 kills=$3 seed=$4
. "$E2E_LIB"
use_work_dirs "$work"
settings="$work/settings"
ini="$settings/Tindora.ini"
echo "seed $seed (replay: kill_e2e.sh TINDORA $kills $seed)"
# The moments of the kills come from the seed: draw_pause sets $pause to
# 5 .. 64 tenths of a second (a game takes about three seconds), the next of
# the seed's sequence.
draw_pause() {
  seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
  pause=$(( 5 + seed / 65536 % 60 ))
}

mkdir -p "$settings"
echo "lock of another program" >"$settings/Cargo.lock"
echo "lock of another program" >"$settings/yarn.lock"
echo "a backup of another program" >"$settings/.Tindora.ini.backup"
printf '[meters]\nCredIn=99' >"$settings/.Tindora.ini.tindora-tmp-Ab3xYz"
# Auto play until stopped, chosen before.
printf '[autoplay]\nGames=0\n' >"$settings/Preferences.ini"

value() {  # key: the stored text in Tindora.ini
  sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d '\r'
}
game_number() {  # the number of the last game started, 0 before the first
  _number=$(value GameNumber)
  echo "${_number:-0}"
}
reconciled() {  # CredIn - CredOut - CredPlayed + CredWon
  echo $(( $(value CredIn) - $(value CredOut) - $(value CredPlayed) + $(value CredWon) ))
}

start_tindora "$program" --windowed --settings-dir "$settings"
wait_until 30 '[ ! -e "$settings/.Tindora.ini.tindora-tmp-Ab3xYz" ]' || fail "the temporary of an interrupted write is still there"
# The clean-up that removed it has passed the files of other programs.
[ -f "$settings/Cargo.lock" ] && [ -f "$settings/yarn.lock" ] && [ -f "$settings/.Tindora.ini.backup" ] ||
  fail "files of another program were removed"

put_in_credits "$ini"
click_scene 600 520  # nine lines: more games end in a win

round=0
while [ "$round" -le "$kills" ]; do
  [ "$round" -eq 0 ] || click_scene 600 520  # nine lines again: a start chooses one
  before=$(game_number)
  click_scene 758 16  # Auto-Play: the choice, until stopped as remembered
  wait_until 30 auto_play_choice_shown || fail "Auto-Play did not open its choice"
  click_scene 331 406  # Start
  wait_until 30 '[ "$(game_number)" -gt "$before" ]' || fail "auto play started no game"
  # The moment of the kill is what is tested: no condition marks it.
  draw_pause
  hold_for "$pause" "the moment of this kill, drawn from the seed" tindora_running ||
    fail "the program ended before it was killed"
  balance=$(value Balance)
  if [ "$round" -lt "$kills" ]; then
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    echo "killed during auto play: balance $balance, last win $(value LastWin), games $(value GameNumber)"
  else
    kill -TERM "$pid"
    expect_exit 50 "5 s after SIGTERM"
    echo "ended by SIGTERM: balance $(value Balance), last win $(value LastWin)"
  fi
  pid=
  # After every end the record reconciles: the meters hold the balance.
  [ "$(reconciled)" = "$(value Balance)" ] ||
    fail "the meters hold $(reconciled) but the balance is $(value Balance)"
  start_tindora "$program" --windowed --settings-dir "$settings"
  # A game cut off after its draw is finished by the start.
  wait_until 100 '! grep -q "^Journal=.*phase=drawn" "$ini"' || fail "the start did not finish the game cut off"
  round=$((round + 1))
done

# Quit pays out what is in play.
quit_tindora
[ "$(reconciled)" -eq 0 ] || fail "after Quit the meters reconcile to $(reconciled), not 0"
[ "$(value Balance)" = "0" ] || fail "after Quit the balance is $(value Balance)"
[ "$(value CredPlayed)" -gt 0 ] || fail "no game was staked"
[ -f "$settings/Cargo.lock" ] && [ -f "$settings/yarn.lock" ] || fail "files of another program were removed"
echo "PASS: $kills kills and a SIGTERM during auto play; Quit left CredIn $(value CredIn), CredOut $(value CredOut), CredPlayed $(value CredPlayed), CredWon $(value CredWon): reconciled to 0"
INSIDE
