#!/bin/sh
# The game as a desktop program, in a real X server with no window manager:
# it says why it cannot start (no display, no lock file); --reset-meters
# moves the meter files aside, and refuses while the game runs; the window's
# full screen or windowed state, size and place and the sound level (keys
# and the sound control) are kept between runs; a second start brings the running window to the front,
# ends the desktop's launch notice it was given and ends at once, storing nothing; without a runtime folder
# another user's game is not blocked by the first user's lock. Under the window manager TINDORA_E2E_WM only
# the parts that show a window run.
# Usage: desktop_e2e.sh path/to/tindora path/to/close_window path/to/x_stack
# Exit 77 (skipped) when Xvfb or the X tools are not installed.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
usage="usage: desktop_e2e.sh path/to/tindora path/to/close_window path/to/x_stack"
program=${1:?$usage}
closer=${2:?$usage}
stack=${3:?$usage}

need_x_tools
make_work_dir

# Runs the program with the rest of the arguments; sets $status and $said (its output).
run() {
  said=$("$@" 2>&1)
  status=$?
}

if [ -z "${TINDORA_E2E_WM:-}" ]; then
# No display at all, and a display nobody answers: one clear line, status 1.
run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
[ "$status" -eq 1 ] || fail "with no display the status is $status: $said"
case $said in "tindora: no display to show the game on"*) ;; *) fail "with no display it said: $said" ;; esac
run env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$program"
[ "$status" -eq 1 ] || fail "with an unanswered display the status is $status: $said"
echo "$said" | grep -q "^tindora: cannot open the display :4711" || fail "with an unanswered display it said: $said"

# --reset-meters: refused while the game runs, then the meter files go aside.
use_work_dirs "$work/reset"
settings=$XDG_CONFIG_HOME/Tindora
mkdir -p "$settings"
printf '[meters]\nCredIn=500\n' >"$settings/Tindora.ini"
printf '[Porvanel]\nGamesPlayed=" 3"\n' >"$settings/Games.ini"
printf '[sound]\nVolume=40\n' >"$settings/Preferences.ini"
QT_QPA_PLATFORM=offscreen "$program" >"$work/offscreen.log" 2>&1 &
pid=$!
wait_until 100 '[ -e "$XDG_RUNTIME_DIR/tindora.lock" ]' || fail "the offscreen game took no lock"
run "$program" --reset-meters
[ "$status" -eq 1 ] && [ "$said" = "tindora: the game is running; quit it before resetting the meters" ] ||
  fail "a reset while the game runs gave $status: $said"
kill "$pid"
wait "$pid"
pid=
[ "$(cat "$settings/Tindora.ini")" = "$(printf '[meters]\nCredIn=500')" ] || fail "the refused reset changed the meters"
# The game ended in order on the signal and kept its window; the reset keeps that too.
prefs=$(cat "$settings/Preferences.ini")
run "$program" --reset-meters
[ "$status" -eq 0 ] || fail "the reset gave $status: $said"
set -- "$settings"/Tindora.ini.reset-* "$settings"/Games.ini.reset-*
[ -f "$1" ] && [ -f "$2" ] && [ ! -e "$settings/Tindora.ini" ] && [ ! -e "$settings/Games.ini" ] ||
  fail "the meter files were not moved aside: $(ls "$settings")"
echo "$said" | grep -qF "moved $settings/Tindora.ini to $1" || fail "the reset did not say what it moved: $said"
grep -q "CredIn=500" "$1" || fail "the moved file lost its meters"
[ "$(cat "$settings/Preferences.ini")" = "$prefs" ] || fail "the reset touched the preferences"
grep -q "^Volume=40" "$settings/Preferences.ini" || fail "the preferences lost the volume"

# Without a runtime folder each user's lock is in a folder of the user's own
# under the temporary folder: another user's game is not blocked.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  chmod 711 "$work"
  mkdir -p "$work/tmp" "$work/other" && chmod 1777 "$work/tmp" && chown 65534:65534 "$work/other" || exit 1
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work/first" QT_QPA_PLATFORM=offscreen \
    "$program" >"$work/first.log" 2>&1 &
  pid=$!
  wait_until 100 '[ -e "$work/tmp/tindora-0/tindora.lock" ]' || fail "the first user's game took no lock in a folder of its own"
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" HOME="$work/other" XDG_CONFIG_HOME="$work/other/config" \
    QT_QPA_PLATFORM=offscreen setpriv --reuid=65534 --regid=65534 --clear-groups "$program" >"$work/other.log" 2>&1 &
  other=$!
  wait_until 100 '[ -e "$work/tmp/tindora-65534/tindora.lock" ]' ||
    fail "another user's game was blocked by the first user's lock: $(cat "$work/other.log")"
  kill "$other" "$pid"
  { wait "$other"; wait "$pid"; } 2>/dev/null
  pid=
fi
fi

run_in_xvfb 1024x768 "$program" "$closer" "$stack" "$work" <<'INSIDE'
#!/bin/sh
set -u
program=$1 closer=$2 stack=$3 work=$4
. "$E2E_LIB"
use_work_dirs "$work/desktop"
prefs=$XDG_CONFIG_HOME/Tindora/Preferences.ini

close_game() {
  "$closer" "$win" || fail "could not ask the window to close"
  expect_exit 50 "5 s after its window was closed"
}

# A lock file that cannot be made: a message box and a line on standard error, status 1.
XDG_RUNTIME_DIR=/proc "$program" >"$work/lock.log" 2>&1 &
pid=$!
box=$(wait_for_window Tindora 100)
[ -n "$box" ] || fail "no message box for a lock file that cannot be made"
"$closer" "$box"
wait_until 50 '! tindora_running' || fail "still running after the message box closed"
wait "$pid"
status=$?
pid=
[ "$status" -eq 1 ] || fail "without a lock file the status is $status"
grep -q "^tindora: cannot create the lock file /proc/tindora.lock" "$work/lock.log" ||
  fail "without a lock file it said: $(cat "$work/lock.log")"

# A first run is full screen; F11 makes it a window, which the player moves and sizes.
start_tindora "$program"
full_screen_state || fail "the first run is not full screen"
xdotool windowfocus --sync "$win" key F11
# Moved and sized only once out of full screen, which would place it again.
wait_until 30 left_full_screen || fail "F11 did not leave full screen: $(geometry)"
xdotool windowmove --sync "$win" 50 60 windowsize --sync "$win" 900 650
xdotool key m minus  # sound off, then a step down
wait_until 20 '[ "$(pref Muted)" = 1 ] && [ "$(pref Volume)" = 90 ]' || fail "M and - were not kept: $(cat "$prefs")"
close_game
[ "$(pref FullScreen) $(pref Left),$(pref Top) $(pref Width)x$(pref Height)" = "0 50,60 900x650" ] ||
  fail "the window was not remembered: $(cat "$prefs")"

# The next run comes back as it was left.
start_tindora "$program"
! full_screen_state || fail "the second run is full screen, not in its window"
[ "$(geometry)" = "900x650+50+60" ] || fail "the second run's window is at $(geometry)"

# A second start: the running window comes to the front, nothing is stored.
"$stack" cover "$win" 30 >"$work/cover" &
cover_pid=$!
wait_until 50 '[ -s "$work/cover" ]' || fail "no covering window"
cover=$(cat "$work/cover")
"$stack" above "$cover" "$win" || fail "the covering window is not above the game"
before=$(ls -l --time-style=+%s.%N "$XDG_CONFIG_HOME/Tindora"; cat "$XDG_CONFIG_HOME"/Tindora/*)
# Started from a desktop menu: the launch notice the running game must end.
"$stack" notices 20 >"$work/notices" &
notices_pid=$!
wait_until 50 'grep -q ready "$work/notices"' || fail "could not watch the launch notices"
DESKTOP_STARTUP_ID=tindora-e2e-42_TIME0 timeout 10 "$program" >"$work/second.log" 2>&1
second=$?
[ "$second" -eq 0 ] || fail "the second start ended with status $second: $(cat "$work/second.log")"
[ ! -s "$work/second.log" ] || fail "the second start said: $(cat "$work/second.log")"
wait_until 30 '"$stack" above "$win" "$cover"' || fail "the running window did not come to the front"
wait_until 30 'grep -qx "remove: ID=tindora-e2e-42_TIME0" "$work/notices"' ||
  fail "the launch notice was not ended: $(cat "$work/notices")"
kill "$notices_pid" 2>/dev/null
[ "$(xdotool search --onlyvisible --name '^Tindora$' | wc -l)" -eq 1 ] || fail "a second window titled Tindora"
after=$(ls -l --time-style=+%s.%N "$XDG_CONFIG_HOME/Tindora"; cat "$XDG_CONFIG_HOME"/Tindora/*)
[ "$before" = "$after" ] || fail "the second start changed the settings folder"
kill "$cover_pid" 2>/dev/null

# The sound control above Scorecard: silenced, a click makes it loud.
click_scene 750 525
wait_until 20 '[ "$(pref Muted)" = 0 ] && [ "$(pref Volume)" = 100 ]' || fail "the sound control's click was not kept: $(cat "$prefs")"

# Back to full screen; a --windowed run leaves that choice as it was.
xdotool windowfocus --sync "$win" key F11
wait_until 30 'covers_screen 1024x768' || fail "F11 did not go back to full screen: $(geometry)"
close_game
[ "$(pref FullScreen)" = 1 ] || fail "F11 back to full screen was not kept"
start_tindora "$program" --windowed
! full_screen_state || fail "--windowed is full screen"
[ "$(geometry)" = "900x650+50+60" ] || fail "the --windowed window is at $(geometry)"
close_game
[ "$(pref FullScreen)" = 1 ] || fail "a --windowed run changed the remembered full screen"
start_tindora "$program"
full_screen_state || fail "the run after --windowed is not full screen"
close_game
echo "PASS: $(under_wm): no display, no lock, reset, a lock for each user, remembered window and sound, second start to the front ending the launch notice"
INSIDE
