#!/bin/sh
# The real program in a real X window: it starts, shows its window titled
# Tindora, draws the scene, keeps a second copy from starting and ends
# cleanly when the window is closed.
# Usage: smoke.sh path/to/tindora path/to/close_window [screenshot.png]
# Exit 77 (skipped) when Xvfb or the X tools are not installed.
set -u
# The real program needs the X server, whatever the test run chose for Qt.
unset QT_QPA_PLATFORM
usage="usage: smoke.sh path/to/tindora path/to/close_window [screenshot.png]"
program=${1:?$usage}
closer=${2:?$usage}

for tool in xvfb-run xdotool import xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (apt-get install xvfb xauth xdotool imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shot=${3:-$work/screen.png}

# The part that runs inside the X server.
cat >"$work/inside.sh" <<'INSIDE'
#!/bin/sh
set -u
program=$1 closer=$2 work=$3 shot=$4
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

"$program" --windowed --settings-dir "$work/settings" >"$work/out.log" 2>&1 &
pid=$!
win=
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name '^Tindora$' 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/out.log"; fail "the program ended before its window showed"; }
  sleep 0.1
done
[ -n "$win" ] || fail "no window titled Tindora within 10 s"

title=$(xdotool getwindowname "$win")
[ "$title" = "Tindora" ] || fail "window title is '$title'"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -ge 800 ] && [ "$HEIGHT" -ge 600 ] || fail "window is ${WIDTH}x$HEIGHT, not at least 800x600"

sleep 0.5  # let the first frame reach the screen
import -window root "$shot" || fail "no screenshot"
# The main window's dark red background covers much of the window.
share=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -fill black +opaque "rgb(128,0,0)" \
  -fill white -opaque "rgb(128,0,0)" -colorspace gray -format '%[fx:round(mean*100)]' info:)
[ "$share" -ge 20 ] || fail "only $share% of the window shows the scene's background"

# A second copy ends at once, quietly, with no window of its own.
timeout 10 "$program" --windowed --settings-dir "$work/settings" >"$work/second.log" 2>&1
second=$?
[ "$second" -eq 0 ] || fail "the second copy ended with status $second"
[ ! -s "$work/second.log" ] || fail "the second copy said: $(cat "$work/second.log")"
windows=$(xdotool search --onlyvisible --name '^Tindora$' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows titled Tindora"

"$closer" "$win" || fail "could not ask the window to close"
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "still running 5 s after its window was closed"; fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { cat "$work/out.log"; fail "exit status $status"; }
echo "PASS: window 'Tindora' ${WIDTH}x$HEIGHT, $share% scene background, exit status 0"
INSIDE
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inside.sh" "$program" "$closer" "$work" "$shot"
