#!/bin/sh
# Start-up time, resident memory, idle CPU and CPU under auto play of the real
# program under Xvfb: in an 800 by 600 window, or full screen on a screen of
# the size given.
# Usage: measure.sh path/to/tindora [seconds, default 10] [WIDTHxHEIGHT]
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: measure.sh path/to/tindora [idle seconds]}
idle=${2:-10}
screen=${3:-}
need_x_tools
make_work_dir

run_in_xvfb "${screen:-800x600}" "$program" "$work" "$idle" "${screen:+full}" "$screen" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 idle=$3 mode=$4 screen=$5
. "$E2E_LIB"
use_work_dirs "$work"
export TINDORA_TRACE_STARTUP=1
# Auto play until stopped, chosen before.
mkdir -p "$work/settings"
printf '[autoplay]\nGames=0\n' >"$work/settings/Preferences.ini"
start=$(date +%s%N)
# A fixed seed plays the same games in every run, so runs compare.
if [ "$mode" = full ]; then
  "$program" --seed 7 --settings-dir "$work/settings" 2>"$work/err.log" &
else
  "$program" --windowed --seed 7 --settings-dir "$work/settings" 2>"$work/err.log" &
fi
pid=$!
while ! grep -q 'first frame' "$work/err.log" 2>/dev/null; do
  tindora_running || { cat "$work/err.log"; exit 1; }
  sleep 0.005
done
seen=$(date +%s%N)
echo "first frame: $(( (seen - start) / 1000000 )) ms from launch (seen by this script);" \
  "$(sed -n 's/.*first frame drawn \([0-9]*\) ms after start (\([0-9]*\) ms.*/\1 ms from main(), \2 ms of processor time/p' "$work/err.log")"
win=$(window_titled Tindora)
if [ "$mode" = full ]; then
  # A build that leaves full screen without a window manager as a small
  # window is given the whole screen, so builds compare at the same size.
  eval "$(window_shell "$win")"
  [ "${WIDTH}x$HEIGHT" = "$screen" ] ||
    xdotool windowmove "$win" 0 0 windowsize "$win" "${screen%x*}" "${screen#*x}"
fi
hold_for 10 "the start-up's last work, kept out of the idle figure" tindora_running || fail "the program ended"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
# Prints the program's share of one processor over $idle seconds, for $1 (why), in percent of the time it took.
cpu_share() {
  _w0=$(date +%s%N) _t0=$(ticks)
  hold_for $((idle * 10)) "$1" tindora_running >/dev/null || fail "the program ended"
  _t1=$(ticks) _w1=$(date +%s%N)
  awk -v d=$((_t1 - _t0)) -v hz="$hz" -v ns=$((_w1 - _w0)) 'BEGIN{printf "%.2f%%", 100*d/hz/(ns/1e9)}'
}
echo "idle CPU over $idle s: $(cpu_share "the idle CPU is measured over it")"
echo "resident memory at idle: $(awk '/VmRSS/{print $2, $3}' "/proc/$pid/status")"

# Credits through the menu, then auto play spins reel after reel.
click_scene 668 57  # Menu
menu=$(wait_for_window 'Player Menu' 10)
[ -n "$menu" ] || fail "no Player Menu after a click on Menu"
ini="$work/settings/Tindora.ini"
add_credits_and_exit "$menu" "$ini"
click_scene 758 16  # Auto-Play: the choice, until stopped as remembered
sleep 0.3
click_scene 331 406  # Start
wait_until 30 '[ -n "$(sed -n "s/^GameNumber=//p" "$ini" 2>/dev/null)" ]' || fail "auto play started no game"
echo "CPU under auto play over $idle s: $(cpu_share "the CPU under auto play is measured over it")"
echo "resident memory under auto play: $(awk '/VmRSS/{print $2, $3}' "/proc/$pid/status")"
kill "$pid"
wait "$pid" 2>/dev/null
INSIDE
