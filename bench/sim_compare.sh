#!/bin/sh
# Two builds of tindora-sim side by side, in one run under the same load:
# simulate (20 million whole games, 9 lines, 2 threads) and the par sheet
# (2 threads), each timed RUNS times, the two programs taking turns; the
# medians of wall time and of processor time (user + system) and their
# ratios, old / new. Then auto play of the new one: games per second with
# the store on the disk, with --write-through, on a RAM disk (/dev/shm), and
# the peak memory of a long session.
# Usage: sim_compare.sh OLD-tindora-sim NEW-tindora-sim [RUNS, default 5]
#        [autoplay games, default 200000] [long session games, default 500000]
# The store on the disk is a folder under $DISK_DIR (default /var/tmp).
# GNU time (/usr/bin/time) measures each run.
set -eu
old=${1:?usage: sim_compare.sh OLD-tindora-sim NEW-tindora-sim [runs] [games] [long games]}
new=${2:?usage: sim_compare.sh OLD-tindora-sim NEW-tindora-sim [runs] [games] [long games]}
runs=${3:-5}
games=${4:-200000}
longGames=${5:-500000}
[ -x /usr/bin/time ] || { echo "sim_compare.sh: needs GNU time (/usr/bin/time)" >&2; exit 2; }
work=$(mktemp -d)
disk=$(mktemp -d "${DISK_DIR:-/var/tmp}/tindora-bench.XXXXXX")
ram=$(mktemp -d /dev/shm/tindora-bench.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$work" "$disk" "$ram"' EXIT
trap 'exit 1' HUP INT TERM PIPE

# timed NAME PROGRAM ARGS...: appends "wall cpu peak-KB" to $work/NAME.
timed() {
  name=$1
  shift
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >"$work/out"
  awk '{ printf "%s %.3f %s\n", $1, $2 + $3, $4 }' "$work/time" >>"$work/$name"
}

# median FILE COLUMN
median() {
  sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

simulate="simulate --games 20000000 --lines 9 --bet 1 --seed 7 --threads 2 --json"
i=0
while [ "$i" -lt "$runs" ]; do
  for which in old new; do
    eval program=\$$which
    timed "simulate-$which" "$program" $simulate
    timed "par-$which" "$program" par --threads 2
  done
  i=$((i + 1))
done

echo "Load while measuring: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes), $(nproc) processors"
printf "%-10s %10s %10s %10s %10s %8s %8s\n" "" "old wall" "new wall" "old cpu" "new cpu" "wall x" "cpu x"
for what in simulate par; do
  ow=$(median "$work/$what-old" 1)
  nw=$(median "$work/$what-new" 1)
  oc=$(median "$work/$what-old" 2)
  nc=$(median "$work/$what-new" 2)
  awk -v w="$what" -v ow="$ow" -v nw="$nw" -v oc="$oc" -v nc="$nc" \
    'BEGIN { printf "%-10s %9ss %9ss %9ss %9ss %8.2f %8.2f\n", w, ow, nw, oc, nc, ow / nw, oc / nc }' 
done
echo "(medians of $runs runs each, the two programs taking turns; x is old / new)"

# Auto play of the new build: games (paid and free) a second of wall time
# and a second of processor time, medians. Writing through is slow: it plays
# a twentieth of the games.
autoplay() {
  name=$1
  count=$2
  store=$3
  shift 3
  i=0
  while [ "$i" -lt "$runs" ]; do
    rm -rf "$store"
    /usr/bin/time -f "%U %S" -o "$work/time" "$new" autoplay --games "$count" --lines 9 --bet 1 \
      --seed 7 --store "$store" "$@" >"$work/out"
    played=$(sed -n 's/.*: \([0-9]*\) paid games and \([0-9]*\) free games.*/\1 \2/p' "$work/out")
    wall=$(sed -n 's/.*speed \([0-9]*\) games.*/\1/p' "$work/out")
    echo "$wall $played $(cat "$work/time")" |
      awk '{ printf "%d %d\n", $1, ($2 + $3) / ($4 + $5 > 0 ? $4 + $5 : 1) }' >>"$work/$name"
    i=$((i + 1))
  done
  echo "autoplay, $count paid games, $name: $(median "$work/$name" 1) games per second" \
    "($(median "$work/$name" 2) per second of processor time)"
}
autoplay "store on the disk" "$games" "$disk/a"
autoplay "store on the disk, --write-through" $((games / 20)) "$disk/b" --write-through
autoplay "store on a RAM disk" "$games" "$ram/a"
autoplay "store on a RAM disk, --write-through" $((games / 20)) "$ram/b" --write-through
rm -rf "$disk/c"
/usr/bin/time -f "%M" -o "$work/time" "$new" autoplay --games "$longGames" --lines 9 --bet 1 \
  --seed 7 --store "$disk/c" >"$work/out"
echo "autoplay, $longGames paid games on the disk: peak memory $(cat "$work/time") KB," \
  "$(sed -n 's/.*speed \([0-9]*\) games.*/\1/p' "$work/out") games per second"
