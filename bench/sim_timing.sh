#!/bin/sh
# Timed runs of tindora-sim at the sizes its speed is judged by: the par sheet
# for all five line counts, 100 million whole games simulated on two threads,
# and 100,000 auto-played games of the real headless game.
# Usage: sim_timing.sh path/to/tindora-sim
set -eu
sim=${1:?usage: sim_timing.sh path/to/tindora-sim}
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT

start=$(date +%s%N)
"$sim" par --json >/dev/null
echo "par, all line counts: $(( ($(date +%s%N) - start) / 1000000 )) ms"

"$sim" simulate --games 100000000 --lines 9 --bet 1 --seed 7 --threads 2 --json |
  sed -n 's/.*"games_per_second":\([0-9]*\).*/simulate, 9 lines, 2 threads: \1 whole games per second/p'

"$sim" autoplay --games 100000 --lines 9 --bet 1 --seed 7 --store "$store" |
  sed -n 's/.*speed \([0-9]*\) games.*/autoplay: \1 games per second of wall time/p'
