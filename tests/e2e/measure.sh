#!/bin/sh
# Start-up time, resident memory, idle CPU and CPU under auto play of the real
# program in an 800 by 600 window under Xvfb.
# Usage: measure.sh path/to/tindora [idle seconds, default 10]
set -u
# The real program needs the X server, whatever the test run chose for Qt.
unset QT_QPA_PLATFORM
program=${1:?usage: measure.sh path/to/tindora [idle seconds]}
idle=${2:-10}
command -v xvfb-run >/dev/null 2>&1 || { echo "SKIP: xvfb-run is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inside.sh" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 idle=$3
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" TINDORA_TRACE_STARTUP=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start=$(date +%s%N)
"$program" --windowed --settings-dir "$work/settings" 2>"$work/err.log" &
pid=$!
while ! grep -q 'first frame' "$work/err.log" 2>/dev/null; do
  kill -0 "$pid" 2>/dev/null || { cat "$work/err.log"; exit 1; }
  sleep 0.005
done
seen=$(date +%s%N)
echo "first frame: $(( (seen - start) / 1000000 )) ms from launch (seen by this script);" \
  "$(sed -n 's/.*first frame drawn \([0-9]*\) ms.*/\1/p' "$work/err.log") ms from main()"
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$idle"
t1=$(ticks)
echo "idle CPU over $idle s: $(awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$idle" 'BEGIN{printf "%.2f%%", 100*d/hz/s}')"
echo "resident memory at idle: $(awk '/VmRSS/{print $2, $3}' "/proc/$pid/status")"

# Credits through the menu, then auto play spins reel after reel.
win=$(xdotool search --onlyvisible --name '^Tindora$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y
xdotool mousemove $((wx + 668)) $((wy + 57)) click 1  # Menu
sleep 1
menu=$(xdotool search --onlyvisible --name '^Player Menu$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$menu")"
xdotool mousemove $((X + 68)) $((Y + 113)) click 1   # Add Credits
sleep 0.3
xdotool mousemove $((X + 168)) $((Y + 173)) click 1  # Exit
sleep 0.5
xdotool mousemove $((wx + 758)) $((wy + 16)) click 1  # Auto-Play
sleep 1
t0=$(ticks)
sleep "$idle"
t1=$(ticks)
echo "CPU under auto play over $idle s: $(awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$idle" 'BEGIN{printf "%.2f%%", 100*d/hz/s}')"
echo "resident memory under auto play: $(awk '/VmRSS/{print $2, $3}' "/proc/$pid/status")"
kill "$pid"
wait "$pid" 2>/dev/null
INSIDE
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 800x600x24" "$work/inside.sh" "$program" "$work" "$idle"
