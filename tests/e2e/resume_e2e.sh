#!/bin/sh
# A game killed during its spin is finished at the next start as it was
# drawn: credits go in, one game at bet 1 on one line (seed 41: it wins 1),
# kill -9 while its reels turn, start again. The drawn win is paid once, the
# game is counted once and recorded once in the history, and after Quit the
# meters reconcile to 0.
# Then the history survives a fault and a kill: in a new folder one game,
# the history file made unwritable (chmod, or for root chattr +i or a
# read-only bind mount), three more games, kill -9, the file writable again,
# start again: the history holds games 1 to 4, each once, in order, still
# after Quit.
# Usage: resume_e2e.sh path/to/tindora
# Exit 77 (skipped) when Xvfb or the X tools are missing, or when the history
# file cannot be made unwritable here.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: resume_e2e.sh path/to/tindora}

need_x_tools
make_work_dir

run_in_xvfb 1024x768 "$program" "$work" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2
. "$E2E_LIB"
use_work_dirs "$work"
settings="$work/settings"
ini="$settings/Tindora.ini"
value() {  # key: the stored text in Tindora.ini
  sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d ' \r'
}
games() { sed -n 's/^GamesPlayed=//p' "$settings/Games.ini" 2>/dev/null | tr -d ' "\r'; }
recorded() { grep -c '^game n=1 ' "$settings/Tindora.history" 2>/dev/null; }

start_tindora "$program" --windowed --seed 41 --settings-dir "$settings"
put_in_credits "$ini"

click_scene 200 572  # bet 1 on one line
# The drawn game is booked with its stake as its reels start to turn (for about two seconds): killed at once.
wait_until 30 '[ "$(value GameNumber)" = "1" ] && grep -q "^Journal=game .*phase=drawn" "$ini"' ||
  fail "the game did not start"
kill -KILL "$pid"
wait "$pid" 2>/dev/null
pid=
grep -q '^Journal=game .*phase=drawn' "$ini" || fail "no drawn game in the journal: $(grep Journal "$ini")"
[ "$(value CredPlayed)" = "1" ] && [ "$(value CredWon)" = "0" ] && [ "$(value LastWin)" = "0" ] ||
  fail "killed during the spin: CredPlayed $(value CredPlayed), CredWon $(value CredWon), LastWin $(value LastWin)"

start_tindora "$program" --windowed --settings-dir "$settings"
wait_until 50 '[ "$(value LastWin)" = "1" ]' || fail "the drawn win was not paid: LastWin $(value LastWin)"
wait_until 30 '[ "$(games)" = "1" ] && [ "$(recorded)" = "1" ]' ||
  fail "the game was not counted: GamesPlayed $(games), $(recorded) times in the history"
[ "$(value GameNumber)" = "1" ] || fail "the game was counted as $(value GameNumber)"

quit_tindora
reconciled=$(( $(value CredIn) - $(value CredOut) - $(value CredPlayed) + $(value CredWon) ))
[ "$reconciled" -eq 0 ] || fail "after Quit the meters reconcile to $reconciled, not 0"
[ "$(value CredWon)" = "1" ] && [ "$(value CredOut)" = "1000" ] ||
  fail "after Quit CredWon $(value CredWon), CredOut $(value CredOut)"
# Counted and recorded once still, after everything the game wrote.
[ "$(value GameNumber)" = "1" ] && [ "$(games)" = "1" ] && [ "$(recorded)" = "1" ] ||
  fail "after Quit the game was counted as $(value GameNumber) (GamesPlayed $(games)), $(recorded) times in the history"
echo "PASS: killed during the spin, the game was finished once at the next start: won 1, counted once, reconciled to 0"

# The history through a fault and a kill, in a folder of its own.
settings="$work/settings-history"
ini="$settings/Tindora.ini"
history="$settings/Tindora.history"
logged() {  # the games in the history, in its order
  sed -n 's/^game n=\([0-9]*\) .*/\1/p' "$history" 2>/dev/null | tr '\n' ' '
}
settled() {  # $1: game $1 is counted and settled in the record
  [ "$(value GameNumber)" = "$1" ] && grep -q '^Journal=game .*phase=settled' "$ini"
}
# Plays game $1 at bet 1: a click while a game is under way is ignored.
play() {
  for _ in $(seq 1 20); do
    click_scene 200 572
    wait_until 30 "[ \"\$(value GameNumber)\" = \"$1\" ]" && break
  done
  wait_until 50 "settled $1" || fail "game $1 was not played: GameNumber $(value GameNumber)"
}
frozen= how=
# Makes the history refuse writes, even root's; false when nothing here can.
freeze_history() {
  if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$history" && frozen=chmod
  elif chattr +i "$history" 2>/dev/null; then
    frozen=chattr
  elif mount --bind "$history" "$history" 2>/dev/null; then
    frozen=mount
    mount -o remount,ro,bind "$history" 2>/dev/null
  fi
  how=$frozen
  ! { printf x >>"$history"; } 2>/dev/null
}
thaw_history() {
  case $frozen in
    chmod) chmod u+w "$history" ;;
    chattr) chattr -i "$history" ;;
    mount) umount "$history" ;;
  esac
  frozen=
}
trap thaw_history EXIT

start_tindora "$program" --windowed --seed 41 --settings-dir "$settings"
put_in_credits "$ini"
play 1
wait_until 30 '[ "$(logged)" = "1 " ]' || fail "game 1 is not in the history: $(logged)"
if ! freeze_history; then
  thaw_history
  echo "SKIP: the history file cannot be made unwritable here (chmod as root, chattr +i and a bind mount failed)"
  exit 77
fi
play 2
play 3
play 4
[ "$(logged)" = "1 " ] || fail "the unwritable history took games: $(logged)"
grep -q '^HistoryPending=.*game n=4 ' "$ini" || fail "the refused lines are not kept in the record"
kill -KILL "$pid"
wait "$pid" 2>/dev/null
pid=
thaw_history

start_tindora "$program" --windowed --settings-dir "$settings"
wait_until 50 '[ "$(logged)" = "1 2 3 4 " ]' || fail "after the restart the history holds games $(logged), not 1 2 3 4"
quit_tindora
[ "$(logged)" = "1 2 3 4 " ] || fail "after Quit the history holds games $(logged), not 1 2 3 4"
grep -q '^HistoryPending=.*game' "$ini" && fail "after Quit the record still keeps history lines"
echo "PASS: games 2 to 4, refused by an unwritable history and killed, were written at the next start once each, in order (made unwritable by $how)"
INSIDE
