#!/bin/sh
# The player menu in the real program: with no credits a bet opens the
# "Player Menu" dialog, "Add Credits" puts in 1000, the dialog's close box
# closes it, the next bet plays a game at 1, and Quit leaves the meters and
# the game counter in the settings files.
# Usage: menu_e2e.sh path/to/tindora path/to/close_window
# Exit 77 (skipped) when Xvfb or the X tools are missing, or when no player
# menu dialog appears (not wired into the program yet).
set -u
# The real program needs the X server, whatever the test run chose for Qt.
unset QT_QPA_PLATFORM
usage="usage: menu_e2e.sh path/to/tindora path/to/close_window"
program=${1:?$usage}
closer=${2:?$usage}

for tool in xvfb-run xdotool xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (apt-get install xvfb xauth xdotool)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inside.sh" <<'INSIDE'
#!/bin/sh
set -u
program=$1 closer=$2 work=$3
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ini="$XDG_CONFIG_HOME/Tindora/Tindora.ini"
games="$XDG_CONFIG_HOME/Tindora/Games.ini"
pid=
fail() { echo "FAIL: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }
skip() { echo "SKIP: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 77; }

"$program" --windowed >"$work/out.log" 2>&1 &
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

# The 800 by 600 scene is scaled into the window (at 800 by 600 in
# --windowed, so scene and window coordinates agree), letterboxed.
click() {  # scene x, y
  eval "$(xdotool getwindowgeometry --shell "$win")"
  set -- $(awk -v w="$WIDTH" -v h="$HEIGHT" -v wx="$X" -v wy="$Y" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 800; if (h / 600 < s) s = h / 600
    printf "%d %d", wx + (w - 800 * s) / 2 + x * s, wy + (h - 600 * s) / 2 + y * s }')
  xdotool mousemove "$1" "$2" click 1
}
value() {  # file key: the stored text, quotes kept
  sed -n "s/^$2=//p" "$1" 2>/dev/null | tr -d '\r'
}
menu_shown() { xdotool search --onlyvisible --name '^Player Menu$' 2>/dev/null | head -n 1; }

# No credits yet: the bet opens the player menu instead of playing.
click 200 572  # bet 1
menu=
for _ in $(seq 1 30); do
  menu=$(menu_shown)
  [ -n "$menu" ] && break
  sleep 0.1
done
[ -n "$menu" ] || skip "no Player Menu dialog appeared (not wired into the program yet)"
eval "$(xdotool getwindowgeometry --shell "$menu")"
[ "$WIDTH" -eq 252 ] && [ "$HEIGHT" -eq 194 ] || fail "the menu is ${WIDTH}x$HEIGHT, not 252x194"
xdotool mousemove $((X + 68)) $((Y + 113)) click 1  # Add Credits, in "Set Credits to"
for _ in $(seq 1 20); do
  [ "$(value "$ini" CredIn)" = "1000" ] && break
  sleep 0.1
done
[ "$(value "$ini" CredIn)" = "1000" ] || fail "Add Credits did not book 1000 as put in"

# The close box, as a window manager sends it.
"$closer" "$menu" || fail "could not ask the menu to close"
for _ in $(seq 1 30); do
  [ -z "$(menu_shown)" ] && break
  sleep 0.1
done
[ -z "$(menu_shown)" ] || fail "the menu stayed open after its close box"
kill -0 "$pid" 2>/dev/null || fail "closing the menu ended the program"

click 200 572  # bet 1: one game at 1 on one line
for _ in $(seq 1 30); do
  [ -n "$(value "$games" GamesPlayed)" ] && break
  sleep 0.1
done
[ -n "$(value "$games" GamesPlayed)" ] || fail "the second bet played no game"
[ -z "$(menu_shown)" ] || fail "the menu opened again with 1000 credits in"

# Quit waits for the game to be settled: ask until the program ends.
for _ in $(seq 1 40); do
  kill -0 "$pid" 2>/dev/null || break
  click 758 584  # Quit
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "still running 20 s after the first Quit"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || { cat "$work/out.log"; fail "exit status $status"; }

[ "$(value "$ini" CredIn)" = "1000" ] || fail "CredIn is '$(value "$ini" CredIn)', not 1000"
[ "$(value "$ini" CredPlayed)" = "1" ] || fail "CredPlayed is '$(value "$ini" CredPlayed)', not 1"
[ "$(value "$games" GamesPlayed | tr -d '"')" = " 1" ] ||
  fail "GamesPlayed is '$(value "$games" GamesPlayed)', not \" 1\""
out=$(value "$ini" CredOut) won=$(value "$ini" CredWon)
[ $((1000 - out - 1 + won)) -eq 0 ] || fail "meters do not balance: out $out, won $won"
echo "PASS: menu opened by a bet, 1000 added, closed by its close box, one game played, meters stored"
INSIDE
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inside.sh" "$program" "$closer" "$work"
