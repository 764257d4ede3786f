#!/bin/sh
# The real program under Xvfb: a click on the fourth line button plays seven
# lines, so markers 1 to 7 show their coloured tiles and 8 and 9 their grey
# ones; a click on Quit ends the program.
# Usage: lines_e2e.sh path/to/tindora [screenshot.png]
# Exit 77 (skipped) when Xvfb or the X tools are not installed.
set -u
# The real program needs the X server, whatever the test run chose for Qt.
unset QT_QPA_PLATFORM
program=${1:?usage: lines_e2e.sh path/to/tindora [screenshot.png]}
for tool in xvfb-run xdotool import convert xauth; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shot=${2:-$work/screen.png}

cat >"$work/inside.sh" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 shot=$3
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

"$program" --windowed >"$work/out.log" 2>&1 &
pid=$!
win=
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name '^Tindora$' 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "no window titled Tindora"
eval "$(xdotool getwindowgeometry --shell "$win")"
# Scene coordinates to the window's: the scene is scaled to fit, centred.
scale=$(echo "$WIDTH $HEIGHT" | awk '{s=$1/800; if ($2/600 < s) s=$2/600; print s}')
at() {  # x y in the scene -> x y in the window
  echo "$1 $2 $WIDTH $HEIGHT $scale" | awk '{printf "%d %d", ($3-800*$5)/2 + $1*$5, ($4-600*$5)/2 + $2*$5}'
}
sleep 0.5
set -- $(at 500 520)  # line button 4, 7 lines
xdotool mousemove --window "$win" "$1" "$2" click 1
sleep 0.5
import -window root "$shot" || fail "no screenshot"

# Each marker's tile beside its number, from the top: lines 2, 4, 6, 9, 1, 8, 7, 5, 3.
n=0
for line in 2 4 6 9 1 8 7 5 3; do
  set -- $(at 8 $((108 + 43 * n + 21)))
  rgb=$(convert "$shot" -format "%[fx:round(255*p{$(($X + $1)),$(($Y + $2))}.r)] %[fx:round(255*p{$(($X + $1)),$(($Y + $2))}.g)] %[fx:round(255*p{$(($X + $1)),$(($Y + $2))}.b)]" info:)
  spread=$(echo "$rgb" | awk '{max=$1; min=$1; for(i=2;i<=3;i++){if($i>max)max=$i; if($i<min)min=$i}; print max-min}')
  if [ "$line" -le 7 ]; then
    [ "$spread" -ge 60 ] || fail "marker $line is not coloured (rgb $rgb)"
  else
    [ "$spread" -le 20 ] || fail "marker $line is not grey (rgb $rgb)"
  fi
  n=$((n + 1))
done

set -- $(at 758 584)  # Quit
xdotool mousemove --window "$win" "$1" "$2" click 1
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after Quit"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { cat "$work/out.log"; fail "exit status $status"; }
echo "PASS: markers 1-7 coloured, 8 and 9 grey; Quit ended the program"
INSIDE
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inside.sh" "$program" "$work" "$shot"
