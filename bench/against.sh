#!/usr/bin/env bash
# This build against a named older one, in one run: each measure runs RUNS
# times (default 5) in turns, old, new, old, new..., so both see the same
# load; for each the processor time (user + system) of old and new, min,
# median and max, their ratio old / new per turn (how many times as fast the
# new one is), min, median and max, and the load average while it ran.
#
# Usage: bench/against.sh OLD [NEW]
#   OLD, NEW  a build folder (with tools/sim/tindora-sim, or tindora-sim
#             itself, inside), or a commit, which is built once into
#             build-against-<commit> beside this checkout. NEW defaults to
#             build-release, configured and brought up to date here.
# RUNS=N sets the runs; MEASURES="simulate par" picks measures.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
old=${1:?usage: bench/against.sh OLD_BUILD_DIR_OR_COMMIT [NEW_BUILD_DIR_OR_COMMIT]}
new=${2:-}
runs=${RUNS:-5}

# --- Builds -------------------------------------------------------------------

configure_and_build() {  # SOURCE BUILD: a Release build of the simulator alone
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DTINDORA_BUILD_APP=OFF \
    -DTINDORA_BUILD_TESTS=OFF -DTINDORA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$2" --target tindora-sim -j2 >/dev/null
}

# The build folder for OLD or NEW: a folder as it is, a commit built once.
build_of() {
  if [ -d "$1" ]; then
    (cd "$1" && pwd)
    return
  fi
  local commit
  commit=$(git rev-parse --verify --quiet --short=12 "$1^{commit}") || {
    echo "against.sh: $1 is neither a folder nor a commit" >&2
    exit 2
  }
  local build=$root/build-against-$commit
  if [ ! -x "$build/tools/sim/tindora-sim" ]; then
    local source
    source=$(mktemp -d)
    echo "against.sh: building $commit in $build" >&2
    git worktree add --detach --quiet "$source/src" "$commit"
    configure_and_build "$source/src" "$build"
    git worktree remove --force "$source/src"
    rm -rf "$source"
  fi
  echo "$build"
}

# A build's simulator, wherever its folder keeps it.
sim_of() {
  if [ -x "$1/tools/sim/tindora-sim" ]; then
    echo "$1/tools/sim/tindora-sim"
  else
    echo "$1/tindora-sim"
  fi
}

if [ -z "$new" ]; then
  configure_and_build "$root" "$root/build-release"
  new=$root/build-release
fi
old_build=$(build_of "$old")
new_build=$(build_of "$new")
for build in "$old_build" "$new_build"; do
  [ -x "$(sim_of "$build")" ] || { echo "against.sh: no tindora-sim in $build" >&2; exit 2; }
done

# --- Measures -----------------------------------------------------------------
# One function a measure, named measure_NAME: given a build folder it runs
# one timed piece of work and prints the processor seconds it took (user +
# system, as `cpu_seconds` below gives them) and, where the work is counted
# in games, their number. describe_NAME prints the line's label. A measure is
# added by writing the two functions and naming it in the MEASURES default.
#
# Still to come, each a function here: auto play's games per second with its
# records on the disk (measure_autoplay: `tindora-sim autoplay --store` on a
# folder under /var/tmp, wall time and games played), and the game's
# processor time under Xvfb (measure_game_xvfb: needs the program, so a
# build with TINDORA_BUILD_APP on).

# cpu_seconds COMMAND...: runs it, its output dropped, and prints its user +
# system seconds.
cpu_seconds() {
  local TIMEFORMAT='%U %S' times
  times=$({ time "$@" >/dev/null; } 2>&1)
  awk '{ printf "%.3f\n", $1 + $2 }' <<<"$times"
}

describe_simulate() { echo "simulate, 20,000,000 whole games, 9 lines, 2 threads"; }
measure_simulate() {
  echo "$(cpu_seconds "$(sim_of "$1")" simulate --games 20000000 --lines 9 --bet 1 --seed 7 \
    --threads 2 --json) 20000000"
}

describe_session() { echo "session, 20,000 x 1,000 paid games, 2 threads"; }
measure_session() {
  # A bankroll no session runs through: every session plays all its games.
  echo "$(cpu_seconds "$(sim_of "$1")" session --bankroll 1000000000 --lines 9 --bet 1 \
    --games 1000 --sessions 20000 --seed 7 --threads 2 --json) 20000000"
}

describe_par() { echo "par, the whole sheet, 2 threads"; }
measure_par() {
  cpu_seconds "$(sim_of "$1")" par --threads 2
}

measures=${MEASURES:-simulate session par}

# --- Runs in turns and their figures ------------------------------------------

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stats FILE COLUMN [FORMAT]: min, median and max of a column.
stats() {
  sort -g -k"$2","$2" "$1" | awk -v c="$2" -v f="${3:-%.3f}" '{ v[NR] = $c }
    END { printf f " / " f " / " f, v[1], v[int((NR + 1) / 2)], v[NR] }'
}

echo "old: $(sim_of "$old_build")"
echo "new: $(sim_of "$new_build")"
echo "$(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes)" \
  "at the start; $runs runs of each, old and new in turns; min / median / max"
for measure in $measures; do
  : >"$work/$measure"
  for ((i = 0; i < runs; i++)); do
    load=$(cut -d' ' -f1 /proc/loadavg)
    read -r oldSeconds oldGames <<<"$("measure_$measure" "$old_build") "
    read -r newSeconds newGames <<<"$("measure_$measure" "$new_build") "
    echo "$oldSeconds $newSeconds $load ${oldGames:-0} ${newGames:-0}" >>"$work/$measure"
  done
  # Per turn: old / new processor time, and games a processor second.
  awk '{ print $1 / ($2 > 0 ? $2 : 1), ($4 > 0 ? $4 / $1 : 0), ($5 > 0 ? $5 / $2 : 0),
           $2 / ($1 > 0 ? $1 : 1) }' "$work/$measure" >"$work/$measure.per-turn"
  echo
  echo "$("describe_$measure") (load $(stats "$work/$measure" 3 %.2f))"
  echo "  processor seconds, old     $(stats "$work/$measure" 1)"
  echo "  processor seconds, new     $(stats "$work/$measure" 2)"
  echo "  old / new, turn by turn    $(stats "$work/$measure.per-turn" 1 %.2f) times as fast"
  echo "  new / old, turn by turn    $(stats "$work/$measure.per-turn" 4 %.2f) of the time"
  if [ "$(awk '{ print $2; exit }' "$work/$measure.per-turn")" != 0 ]; then
    echo "  games a processor second   old $(stats "$work/$measure.per-turn" 2 %.0f)"
    echo "                             new $(stats "$work/$measure.per-turn" 3 %.0f)"
  fi
done
echo
echo "load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
