#!/bin/sh
# Timed runs of tindora-sim at the sizes its speed is judged by: the par sheet
# for all five line counts, 100 million whole games simulated on two threads,
# 2,000 sessions of 1,000 games on two threads, and auto-played games of the
# real headless game with their peak memory.
# Usage: sim_timing.sh path/to/tindora-sim [autoplay games, default 100000]
set -eu
sim=${1:?usage: sim_timing.sh path/to/tindora-sim [autoplay games]}
autoplayGames=${2:-100000}
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT

start=$(date +%s%N)
"$sim" par --json >/dev/null
echo "par, all line counts: $(( ($(date +%s%N) - start) / 1000000 )) ms"

"$sim" simulate --games 100000000 --lines 9 --bet 1 --seed 7 --threads 2 --json |
  sed -n 's/.*"games_per_second":\([0-9]*\).*/simulate, 9 lines, 2 threads: \1 whole games per second/p'

for bankroll in 500 1000000000; do
  start=$(date +%s%N)
  "$sim" session --bankroll "$bankroll" --lines 9 --bet 1 --games 1000 --sessions 2000 --seed 7 \
    --threads 2 --json >"$store/session.json"
  echo "session, 2000 x 1000 games from $bankroll credits, 2 threads:" \
    "$(( ($(date +%s%N) - start) / 1000000 )) ms," \
    "$(sed -n 's/.*"mean_games":\([0-9.]*\).*/\1/p' "$store/session.json") games a session"
done

# Peak memory: GNU time's maximum resident set size, where it is installed.
autoplay() {
  "$@" "$sim" autoplay --games "$autoplayGames" --lines 9 --bet 1 --seed 7 --store "$store" |
    sed -n 's/.*speed \([0-9]*\) games.*/autoplay: \1 games per second of wall time/p'
}
if [ -x /usr/bin/time ]; then
  autoplay /usr/bin/time -f "autoplay, $autoplayGames games: peak memory %M KB"
else
  autoplay
fi
