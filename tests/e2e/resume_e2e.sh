#!/bin/sh
# A game killed during its spin is finished at the next start as it was
# drawn: credits go in, one game at bet 1 on one line (seed 41: it wins 1),
# kill -9 while its reels turn, start again. The drawn win is paid once, the
# game is counted once and recorded once in the history, and after Quit the
# meters reconcile to 0.
# Usage: resume_e2e.sh path/to/tindora
# Exit 77 (skipped) when Xvfb or the X tools are missing.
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
INSIDE
