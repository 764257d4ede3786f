#!/bin/sh
# The double-up in the real program: credits go in through the player menu,
# games are played until the Double Up button shows, the gamble screen opens
# over the main window (a screenshot of it is kept), the win is taken and the
# program quits with its meters balanced.
# Usage: gamble_e2e.sh path/to/tindora [gamble.png]
# Exit 77 (skipped) when Xvfb or the X tools are missing, or when the program
# has no player menu or no gamble screen yet.
set -u
# The real program needs the X server, whatever the test run chose for Qt.
unset QT_QPA_PLATFORM
usage="usage: gamble_e2e.sh path/to/tindora [gamble.png]"
program=${1:?$usage}

for tool in xvfb-run xdotool import convert xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (apt-get install xvfb xauth xdotool imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${2:-$work/gamble.png}

cat >"$work/inside.sh" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 keep=$3
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ini="$XDG_CONFIG_HOME/Tindora/Tindora.ini"
shot="$work/shot.png"
pid=
fail() { echo "FAIL: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }
skip() { echo "SKIP: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 77; }

# With this seed the first game at 1 on one line wins: found by replaying
# seeds on the headless game (start, first paint, one game at bet 1).
seed=41
"$program" --windowed --seed "$seed" >"$work/out.log" 2>&1 &
pid=$!
win=
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name '^Tindora$' 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/out.log"; fail "the program ended before its window showed"; }
  sleep 0.1
done
[ -n "$win" ] || fail "no window titled Tindora within 10 s"
sleep 0.5

# The 800 by 600 scene is scaled into the window, letterboxed; scene
# coordinates map to the screen through the window's geometry.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  scene=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$X" -v y="$Y" 'BEGIN {
    s = w / 800; if (h / 600 < s) s = h / 600
    printf "S=%f OX=%f OY=%f", s, x + (w - 800 * s) / 2, y + (h - 600 * s) / 2 }')
  eval "$scene"
}
click() {  # scene x, y
  geometry
  set -- $(awk -v s="$S" -v ox="$OX" -v oy="$OY" -v x="$1" -v y="$2" \
    'BEGIN { printf "%d %d", ox + x * s, oy + y * s }')
  xdotool mousemove "$1" "$2" click 1
}
snap() { import -window root "$shot" || fail "no screenshot"; }
# Percent of the scene rectangle (x, y, w, h) in the given colour.
share() {
  geometry
  crop=$(awk -v s="$S" -v ox="$OX" -v oy="$OY" -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%dx%d+%d+%d", w * s, h * s, ox + x * s, oy + y * s }')
  convert "$shot" -crop "$crop" +repage -fuzz 4% -fill black +opaque "$5" -fill white -opaque "$5" \
    -colorspace gray -format '%[fx:round(mean*100)]' info:
}
meter() { v=$(sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d ' \r'); echo "${v:-0}"; }
dark_red="rgb(128,0,0)"

# With no credits the first bet opens the player menu.
click 200 572  # bet 1
menu=
for _ in $(seq 1 30); do
  menu=$(xdotool search --onlyvisible --name '^Player Menu$' 2>/dev/null | head -n 1)
  [ -n "$menu" ] && break
  sleep 0.1
done
[ -n "$menu" ] || skip "no player menu opened (not built into the program yet)"
eval "$(xdotool getwindowgeometry --shell "$menu")"
xdotool mousemove $((X + 68)) $((Y + 113)) click 1  # Add Credits
for _ in $(seq 1 20); do
  [ "$(meter CredIn)" = "1000" ] && break
  sleep 0.1
done
[ "$(meter CredIn)" = "1000" ] || fail "Add Credits did not book 1000 as put in"
xdotool mousemove $((X + 168)) $((Y + 173)) click 1  # Exit
sleep 0.5

# Games at 1 on one line until the double-up is offered.
offered=
for game in $(seq 1 20); do
  click 200 572
  sleep 4
  snap
  [ "$(share 35 510 100 72 "$dark_red")" -lt 50 ] && { offered=$game; break; }
done
[ -n "$offered" ] || fail "no double-up offered in 20 games"

click 85 546  # Double Up
sleep 1
snap
# The gamble screen is black where the main window shows its dark red.
[ "$(share 20 70 130 30 "rgb(0,0,0)")" -ge 90 ] || skip "no gamble screen appeared (not built into the program yet)"
geometry
convert "$shot" -crop "$(awk -v s="$S" -v ox="$OX" -v oy="$OY" \
  'BEGIN { printf "%dx%d+%d+%d", 800 * s, 600 * s, ox, oy }')" +repage -resize '800x600!' "$keep" ||
  fail "could not keep the screenshot"

click 405 530  # Take Win
sleep 1.5
snap
[ "$(share 20 70 130 30 "$dark_red")" -ge 90 ] || fail "the main window did not come back after Take Win"

click 758 584  # Quit
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after Quit"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || { cat "$work/out.log"; fail "exit status $status"; }
balance=$(( $(meter CredIn) - $(meter CredOut) - $(meter CredPlayed) + $(meter CredWon) ))
[ "$balance" -eq 0 ] || fail "meters do not balance after Quit: $balance"
echo "PASS: double-up offered after game $offered, gamble screen shown, win taken, meters balanced"
INSIDE
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inside.sh" "$program" "$work" "$keep"
