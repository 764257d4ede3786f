#!/bin/sh
# Whether two builds of tindora-sim print the same figures: the par sheet
# (text and JSON), simulate at 1, 5 and 9 lines with each double-up strategy
# (JSON, its speed left out), a 200,000-game trace and a session run (JSON,
# its time left out). A change that only makes the tool faster must leave
# every one of them byte for byte as it was.
# Usage: sim_same_outputs.sh OLD-tindora-sim NEW-tindora-sim
set -eu
old=${1:?usage: sim_same_outputs.sh OLD-tindora-sim NEW-tindora-sim}
new=${2:?usage: sim_same_outputs.sh OLD-tindora-sim NEW-tindora-sim}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM PIPE

outputs() {
  sim=$1
  out=$2
  mkdir -p "$out"
  "$sim" par >"$out/par.txt"
  "$sim" par --json >"$out/par.json"
  for lines in 1 5 9; do
    for gamble in never colour suit; do
      "$sim" simulate --games 3000000 --lines "$lines" --bet 2 --seed 5 --gamble "$gamble" \
        --json --threads 2 | sed 's/"games_per[^,]*,//g' >"$out/simulate-$lines-$gamble.json"
    done
  done
  "$sim" simulate --games 200000 --lines 9 --bet 1 --seed 3 --trace "$out/trace.jsonl" \
    --json >/dev/null
  "$sim" session --bankroll 500 --lines 9 --bet 1 --games 1000 --sessions 2000 --seed 7 --json |
    sed 's/"seconds":[0-9.e-]*//' >"$out/session.json"
}

outputs "$old" "$work/old"
outputs "$new" "$work/new"
if diff -r "$work/old" "$work/new" >"$work/diff"; then
  echo "the same: par, simulate (9 settings), a 200,000-game trace, session"
else
  head -40 "$work/diff"
  echo "sim_same_outputs.sh: the outputs differ" >&2
  exit 1
fi
