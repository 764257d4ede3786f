# Shared parts of the end-to-end scripts, sourced, not run (POSIX sh).
#
# Outside the X server a script sources this file through E2E_LIB:
#   E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
# then checks its tools, makes its work folder and hands the script that runs
# inside the X server to run_in_xvfb, which passes E2E_LIB on; that script
# sources it again with `. "$E2E_LIB"`.
#
# Inside, the functions use the script's $work (its work folder) and set or
# use $pid (the running program) and $win (its main window).

# --- Outside the X server ---------------------------------------------------

# Exits 77 (skipped) unless every tool after $1 is installed; $1, if not empty, is how to install them.
need_tools() {
  _hint=$1
  shift
  for _tool in "$@"; do
    command -v "$_tool" >/dev/null 2>&1 && continue
    echo "SKIP: $_tool is not installed${_hint:+ ($_hint)}"
    exit 77
  done
}

# Exits 77 (skipped) unless the X server and the tools that drive and read it are installed.
need_x_tools() {
  need_tools "apt-get install xvfb xauth xdotool imagemagick x11-utils" Xvfb xauth mcookie xdotool import convert xprop
  need_window_manager
}

# Makes the work folder $work, removed when the script ends.
make_work_dir() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# Exits 77 (skipped) unless the window manager TINDORA_E2E_WM names, if any, is installed.
need_window_manager() {
  [ -n "${TINDORA_E2E_WM:-}" ] && need_tools "apt-get install $TINDORA_E2E_WM" "$TINDORA_E2E_WM"
  return 0
}

# Runs the script on standard input in a fresh Xvfb screen $1 (WIDTHxHEIGHT) with the other arguments, then stops that
# X server; returns the script's status.
# Xvfb picks a free display number itself (-displayfd), so scripts run side by side. With TINDORA_E2E_WM set
# (openbox, icewm or fluxbox) that window manager runs in the X server first.
run_in_xvfb() {
  _screen=$1
  shift
  { cat >"$work/inside.sh" && chmod +x "$work/inside.sh"; } || exit 1
  _cookie=$(mcookie) || exit 1
  xauth -q -f "$work/xvfb.auth" add :0 . "$_cookie" || exit 1
  # -noreset: without it the server resets when its last client goes (a
  # program killed or ended), and a program started during the reset finds
  # no server.
  # A server before this one (a script may run several) left its number in
  # the file: gone first, or it could be read before the new server's
  # redirection empties the file.
  rm -f "$work/display"
  Xvfb -displayfd 5 -screen 0 "${_screen}x24" -nolisten tcp -noreset -auth "$work/xvfb.auth" \
    5>"$work/display" >"$work/xvfb.log" 2>&1 &
  _xvfb=$!
  trap 'kill "$_xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  _tries=100
  until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    _tries=$((_tries - 1))
    kill -0 "$_xvfb" 2>/dev/null && [ "$_tries" -gt 0 ] || {
      cat "$work/xvfb.log"
      echo "FAIL: Xvfb did not start"
      exit 1
    }
    sleep 0.1
  done
  export DISPLAY=":$(cat "$work/display")" XAUTHORITY="$work/client.auth"
  xauth -q add "$DISPLAY" . "$_cookie" || exit 1
  if [ -n "${TINDORA_E2E_WM:-}" ]; then
    start_window_manager "$TINDORA_E2E_WM"
    trap 'kill "$_wm" "$_xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  fi
  # The real program needs the X server, whatever the test run chose for Qt.
  unset QT_QPA_PLATFORM
  export E2E_LIB
  "$work/inside.sh" "$@"
  _status=$?
  # A script may run several X servers one after the other: each goes with its window manager when done.
  kill ${_wm:-} "$_xvfb" 2>/dev/null
  wait ${_wm:-} "$_xvfb" 2>/dev/null
  _wm=
  return "$_status"
}

# Starts the window manager $1 in the X server of $DISPLAY as $_wm, with a home of its own in the work folder, and
# waits up to 10 s until it manages the root window: the root names a window (_NET_SUPPORTING_WM_CHECK) that
# names itself.
start_window_manager() {
  mkdir -p "$work/wm-home" || exit 1
  case $1 in
    openbox) set -- openbox --sm-disable ;;
    fluxbox) set -- fluxbox -no-slit -no-toolbar ;;
    icewm) set -- icewm ;;
    *) echo "FAIL: no window manager called $1 is known"; exit 1 ;;
  esac
  HOME="$work/wm-home" "$@" >"$work/wm.log" 2>&1 &
  _wm=$!
  _tries=100
  until window_manager_running; do
    _tries=$((_tries - 1))
    kill -0 "$_wm" 2>/dev/null && [ "$_tries" -gt 0 ] || {
      cat "$work/wm.log"
      echo "FAIL: the window manager $1 did not take the screen"
      exit 1
    }
    sleep 0.1
  done
}

# True while a window manager manages the root window of $DISPLAY.
window_manager_running() {
  _check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$_check" ] && xprop -id "$_check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $_check\$"
}

# --- Inside the X server ----------------------------------------------------

# The window manager the script runs under, for its messages: "under openbox" or "without a window manager".
under_wm() {
  if [ -n "${TINDORA_E2E_WM:-}" ]; then echo "under $TINDORA_E2E_WM"; else echo "without a window manager"; fi
}

# Gives the window $1 the keyboard: through the window manager where one runs (as a click on it would), else
# directly.
give_keyboard() {
  if [ -n "${TINDORA_E2E_WM:-}" ]; then
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  else
    xdotool windowfocus --sync "$1"
  fi
}

# Prints the place of the window $1 on the screen, its frame excluded, as shell assignments X=, Y=, WIDTH=, HEIGHT=.
# (xdotool's own adds the window's offset in a window manager's frame to its place.)
window_shell() {
  xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 }
    /^ *Width/ { w = $2 + 0 } /^ *Height/ { h = $2 + 0 } END { printf "X=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d\n", x, y, w, h }'
}

# Prints WIDTHxHEIGHT+X+Y of $win, its frame excluded.
geometry() {
  window_shell "$win" | awk -F= '{ g[$1] = $2 } END { printf "%dx%d+%d+%d", g["WIDTH"], g["HEIGHT"], g["X"], g["Y"] }'
}

# Prints WIDTHxHEIGHT+X+Y of $win with the window manager's frame (as geometry without one).
frame_geometry() {
  _extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  geometry | awk -F'[x+]' -v e="${_extents:-0,0,0,0}" '{ split(e, m, ",")
    printf "%dx%d+%d+%d", $1 + m[1] + m[2], $2 + m[3] + m[4], $3 - m[1], $4 - m[3] }'
}

# True when the frame of $win lies wholly on a screen $1 by $2 pixels.
on_screen() {
  frame_geometry | awk -F'[x+]' -v sw="$1" -v sh="$2" '{ exit !($3 >= 0 && $4 >= 0 && $3 + $1 <= sw && $4 + $2 <= sh) }'
}

# True when $win is in the window manager's full-screen state.
full_screen_state() {
  xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN
}

# Moves and sizes $win to $3 by $4 at $1,$2 (frame excluded), as a player would, and waits until it is there.
place_window() {
  _want="$3x$4+$1+$2"
  xdotool windowsize --sync "$win" "$3" "$4" windowmove --sync "$win" "$1" "$2"
  # A window manager may place the frame where the window was asked to go: move by what is left.
  wait_until 10 '[ "$(geometry)" = "$_want" ]' && return 0
  set -- $(geometry | awk -F'[x+]' -v x="$1" -v y="$2" '{ print x - ($3 - x), y - ($4 - y) }')
  xdotool windowmove --sync "$win" "$1" "$2"
  wait_until 20 '[ "$(geometry)" = "$_want" ]' || fail "the window could not be put at $_want: $(geometry)"
}

# Prints the preference $1 of the Preferences.ini $prefs.
pref() {
  sed -n "s/^$1=//p" "$prefs" 2>/dev/null | tr -d '\r'
}

# Prints the window that has the keyboard.
focused_window() {
  xdotool getwindowfocus 2>/dev/null
}

# Says FAIL with the arguments, stops the program if it is still running and exits 1.
fail() {
  echo "FAIL: $*"
  # Waited for, so that it writes nothing while the work folder goes.
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  exit 1
}

# Points the program's runtime and settings folders into the work folder $1.
use_work_dirs() {
  export XDG_RUNTIME_DIR="$1/runtime" XDG_CONFIG_HOME="$1/config"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

# Prints the id of the first visible window titled exactly $1, or nothing.
window_titled() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Evaluates the shell condition $2 up to $1 + 1 times, a tenth of a second apart; true as soon as it holds.
wait_until() {
  _tries=$1
  while [ "$_tries" -gt 0 ]; do
    eval "$2" && return 0
    _tries=$((_tries - 1))
    sleep 0.1
  done
  eval "$2"
}

# The one wait that no condition can end: for something that must NOT happen, or until a moment chosen in advance.
# Holds $1 tenths of a second while the shell condition $3 stays true, tested about a tenth of a second apart; $2
# says why that long, and is printed. False as soon as the condition fails.
hold_for() {
  echo "holding $(($1 / 10)).$(($1 % 10)) s: $2"
  _until=$(($(date +%s%N) + $1 * 100000000))
  while [ "$(date +%s%N)" -lt "$_until" ]; do
    eval "$3" || return 1
    sleep 0.1
  done
  eval "$3"
}

# True when $win has left full screen for a window of the scene's size (under a window manager, out of its full-screen
# state too).
left_full_screen() {
  [ "$(geometry | cut -d+ -f1)" = "800x600" ] && { [ -z "${TINDORA_E2E_WM:-}" ] || ! full_screen_state; }
}

# True when $win covers the screen $1 (WIDTHxHEIGHT) with no frame.
covers_screen() {
  [ "$(geometry)" = "$1+0+0" ] && [ "$(frame_geometry)" = "$1+0+0" ]
}

# Waits up to $2 tenths of a second for a window titled $1 and prints its id, or nothing.
wait_for_window() {
  _title=$1
  wait_until "$2" '[ -n "$(window_titled "$_title")" ]' && window_titled "$_title"
}

# True while the program $pid runs.
tindora_running() {
  kill -0 "$pid" 2>/dev/null
}

# Starts the command line "$@" (output to $work/out.log) as $pid, waits up to 10 s for its window titled Tindora, $win,
# and up to 5 s more for the scene drawn in it.
start_tindora() {
  "$@" >"$work/out.log" 2>&1 &
  pid=$!
  win=
  for _ in $(seq 1 100); do
    win=$(window_titled Tindora)
    [ -n "$win" ] && break
    tindora_running || { cat "$work/out.log"; fail "the program ended before its window showed"; }
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window titled Tindora within 10 s"
  wait_until 50 '[ "$(share_now 0 0 800 600 "$dark_red")" -ge 20 ]' || fail "the scene was not drawn within 5 s"
}

# Waits up to $1 tenths of a second for the program to end (else fails "still running $2"), then fails unless its status is 0.
expect_exit() {
  wait_until "$1" '! tindora_running' || fail "still running $2"
  wait "$pid"
  _status=$?
  pid=
  [ "$_status" -eq 0 ] || { cat "$work/out.log"; fail "exit status $_status"; }
}

# Clicks Quit until the program ends, again each half second it runs on (Quit waits for a game in flight to be
# settled), then fails unless it ended with status 0 within 20 s.
quit_tindora() {
  for _ in $(seq 1 40); do
    tindora_running || break
    click_scene 758 584  # Quit
    wait_until 4 '! tindora_running' && break
  done
  expect_exit 0 "20 s after the first Quit"
}

# Sets S (scale), OX and OY (screen point of the top left corner) of the 800 by 600 scene, scaled to fit $win and centred.
scene_geometry() {
  eval "$(window_shell "$win" | awk -F= '{ g[$1] = $2 } END {
    s = g["WIDTH"] / 800; if (g["HEIGHT"] / 600 < s) s = g["HEIGHT"] / 600
    printf "S=%.17g OX=%.17g OY=%.17g", s, g["X"] + (g["WIDTH"] - 800 * s) / 2, g["Y"] + (g["HEIGHT"] - 600 * s) / 2 }')"
}

# Prints the screen point "x y" of the scene point $1 $2, by the last scene_geometry.
scene_point() {
  awk -v s="$S" -v ox="$OX" -v oy="$OY" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", ox + x * s, oy + y * s }'
}

# Clicks the scene point $1 $2 in the main window.
click_scene() {
  scene_geometry
  set -- $(scene_point "$1" "$2")
  xdotool mousemove "$1" "$2" click 1
}

# Clicks the point $2 $3 of the Player Menu's 252 by 292 layout in its window $1, scaled with the window (the menu is scaled with the scene).
click_in_menu() {
  set -- $(window_shell "$1" | awk -F= -v x="$2" -v y="$3" '{ g[$1] = $2 } END {
    s = g["WIDTH"] / 252; printf "%d %d", g["X"] + x * s, g["Y"] + y * s }')
  xdotool mousemove "$1" "$2" click 1
}

# Clicks "Add Credits" (in "Set Credits to") in the Player Menu window $1: 1000 credits in.
click_add_credits() {
  click_in_menu "$1" 68 113
}

# Clicks "Exit" in the Player Menu window $1.
click_menu_exit() {
  click_in_menu "$1" 168 173
}

# With no credits in, a bet opens the Player Menu: Add Credits there (1000,
# seen in CredIn of the Tindora.ini $1) and Exit; fails if any step does not show.
put_in_credits() {
  click_scene 200 572  # bet 1 with no credits: the player menu
  _menu=$(wait_for_window 'Player Menu' 30)
  [ -n "$_menu" ] || fail "no Player Menu appeared after a bet with no credits"
  add_credits_and_exit "$_menu" "$1"
}

# In the open Player Menu window $1, Add Credits (1000, seen in CredIn of the Tindora.ini $2) and Exit; fails if
# either does not show.
add_credits_and_exit() {
  _ini=$2
  click_add_credits "$1"
  wait_until 30 '[ "$(sed -n "s/^CredIn=//p" "$_ini" 2>/dev/null | tr -d " \r")" = "1000" ]' ||
    fail "Add Credits did not book 1000 as put in"
  click_menu_exit "$1"
  wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "Exit did not close the menu"
}

# Prints the percent of the Player Menu window $1's bottom row (the reason a refused game gives, at any scale) that
# shows its yellow text.
reason_share() {
  screenshot "$work/reason.png"
  window_shell "$1" | awk -F= '{ g[$1] = $2 } END { s = g["WIDTH"] / 252
    printf "%dx%d+%d+%d\n", g["WIDTH"], 18 * s, g["X"], g["Y"] + 292 * s }' | {
    read -r _crop
    convert "$work/reason.png" -crop "$_crop" +repage -fuzz 10% -fill white -opaque "rgb(255,255,0)" \
      -fill black +opaque white -colorspace gray -format '%[fx:round(mean*100)]' info:
  }
}

# Prints a digest of the pixels the scene rectangle $1 $2 $3 $4 (x, y, w, h) shows on the screen now.
scene_digest() {
  screenshot "$work/digest.png"
  scene_geometry
  _crop=$(awk -v s="$S" -v ox="$OX" -v oy="$OY" -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%dx%d+%d+%d", w * s, h * s, ox + x * s, oy + y * s }')
  convert "$work/digest.png" -crop "$_crop" +repage -format '%#' info:
}

# True while the auto-play choice shows over the game: the top of its yellow rim (400 by 280 in the scene's middle).
auto_play_choice_shown() {
  [ "$(share_now 200 160 400 3 "rgb(255,255,0)")" -ge 80 ]
}

# Saves a screenshot of the whole screen to $1, or fails.
screenshot() {
  import -window root "$1" || fail "no screenshot"
}

# The main window's background.
dark_red="rgb(128,0,0)"

# Prints the percent of the scene rectangle $2 $3 $4 $5 (x, y, w, h) in the screenshot $1 that shows the colour $6.
scene_share() {
  scene_geometry
  _crop=$(awk -v s="$S" -v ox="$OX" -v oy="$OY" -v x="$2" -v y="$3" -v w="$4" -v h="$5" \
    'BEGIN { printf "%dx%d+%d+%d", w * s, h * s, ox + x * s, oy + y * s }')
  # Pixels near the colour become an exact stand-in first, so that black or white is measured as well.
  convert "$1" -crop "$_crop" +repage -fuzz 4% -fill "rgb(1,2,3)" -opaque "$6" -fuzz 0 \
    -fill black +opaque "rgb(1,2,3)" -fill white -opaque "rgb(1,2,3)" \
    -colorspace gray -format '%[fx:round(mean*100)]' info:
}

# Takes a screenshot ($work/shot.png) and prints the percent of the scene rectangle $1 $2 $3 $4 in the colour $5.
share_now() {
  screenshot "$work/shot.png"
  scene_share "$work/shot.png" "$@"
}

# Prints the lines whose marker does not show as it should with $1 lines played (a coloured tile for lines 1 to $1,
# a grey one for the rest), from a screenshot saved to $2. The markers from the top: lines 2, 4, 6, 9, 1, 8, 7, 5, 3.
wrong_markers() {
  screenshot "$2"
  scene_geometry
  _n=0
  for _line in 2 4 6 9 1 8 7 5 3; do
    set -- "$1" "$2" $(scene_point 8 $((108 + 43 * _n + 21)))
    _rgb=$(convert "$2" -format "%[fx:round(255*p{$3,$4}.r)] %[fx:round(255*p{$3,$4}.g)] %[fx:round(255*p{$3,$4}.b)]" info:)
    _spread=$(echo "$_rgb" | awk '{max=$1; min=$1; for(i=2;i<=3;i++){if($i>max)max=$i; if($i<min)min=$i}; print max-min}')
    if [ "$_line" -le "$1" ]; then
      [ "$_spread" -ge 60 ] || printf 'marker %s is not coloured (rgb %s); ' "$_line" "$_rgb"
    else
      [ "$_spread" -le 20 ] || printf 'marker %s is not grey (rgb %s); ' "$_line" "$_rgb"
    fi
    _n=$((_n + 1))
  done
}
