#!/bin/sh
# The real program in a real X window: it starts, shows its window titled
# Tindora, draws the scene, keeps a second copy from starting and ends
# cleanly when the window is closed.
# Usage: smoke.sh path/to/tindora path/to/close_window [screenshot.png]
# Exit 77 (skipped) when Xvfb or the X tools are not installed.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
usage="usage: smoke.sh path/to/tindora path/to/close_window [screenshot.png]"
program=${1:?$usage}
closer=${2:?$usage}

need_x_tools
make_work_dir
shot=${3:-$work/screen.png}

run_in_xvfb 1024x768 "$program" "$closer" "$work" "$shot" <<'INSIDE'
#!/bin/sh
set -u
program=$1 closer=$2 work=$3 shot=$4
. "$E2E_LIB"
use_work_dirs "$work"

start_tindora "$program" --windowed --settings-dir "$work/settings"
title=$(xdotool getwindowname "$win")
[ "$title" = "Tindora" ] || fail "window title is '$title'"
eval "$(window_shell "$win")"
[ "$WIDTH" -ge 800 ] && [ "$HEIGHT" -ge 600 ] || fail "window is ${WIDTH}x$HEIGHT, not at least 800x600"

screenshot "$shot"
# The main window's dark red background covers much of the window.
share=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -fill black +opaque "$dark_red" \
  -fill white -opaque "$dark_red" -colorspace gray -format '%[fx:round(mean*100)]' info:)
[ "$share" -ge 20 ] || fail "only $share% of the window shows the scene's background"

# A second copy ends at once, quietly, with no window of its own.
timeout 10 "$program" --windowed --settings-dir "$work/settings" >"$work/second.log" 2>&1
second=$?
[ "$second" -eq 0 ] || fail "the second copy ended with status $second"
[ ! -s "$work/second.log" ] || fail "the second copy said: $(cat "$work/second.log")"
windows=$(xdotool search --onlyvisible --name '^Tindora$' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows titled Tindora"

"$closer" "$win" || fail "could not ask the window to close"
expect_exit 50 "5 s after its window was closed"
echo "PASS: window 'Tindora' ${WIDTH}x$HEIGHT, $share% scene background, exit status 0"
INSIDE
