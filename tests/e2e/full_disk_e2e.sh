#!/bin/sh
# A full disk loses and makes nothing: the settings folder lies on a small
# tmpfs (64 KB). Credits go in, then the tmpfs is filled; a game, Add Credits
# and Take Out are tried and each is refused: the records keep what they
# held, the screen keeps showing it, and the records' fault message shows
# over the reels. The program is killed (SIGKILL) in that state, the space is
# freed and it starts again: the records and the screen agree with what was
# there before the disk filled, the message is gone, and after Quit the
# meters reconcile to 0.
# Usage: full_disk_e2e.sh path/to/tindora
# Mounting the tmpfs needs root. Exit 77 (skipped) when it cannot be mounted
# or when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: full_disk_e2e.sh path/to/tindora}

need_x_tools
need_tools "apt-get install imagemagick" compare
make_work_dir
small=$(mktemp -d)
if ! mount -t tmpfs -o size=64k,mode=0700 tmpfs "$small" 2>/dev/null; then
  rmdir "$small"
  echo "SKIP: a tmpfs cannot be mounted here (it needs root)"
  exit 77
fi

run_in_xvfb 1024x768 "$program" "$work" "$small" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 small=$3
. "$E2E_LIB"
use_work_dirs "$work"
settings="$small/Tindora"
ini="$settings/Tindora.ini"
value() {  # key: the stored text in Tindora.ini
  sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d '\r'
}
reconciled() {  # CredIn - CredOut - CredPlayed + CredWon
  echo $(( $(value CredIn) - $(value CredOut) - $(value CredPlayed) + $(value CredWon) ))
}
yellow="rgb(255,255,0)"
# The counters (the balance and the credits scored) in the screenshot $1,
# cut out to $2.
counters() {
  scene_geometry
  _crop=$(awk -v s="$S" -v ox="$OX" -v oy="$OY" \
    'BEGIN { printf "%dx%d+%d+%d", 80 * s, 47 * s, ox + 536 * s, oy + 10 * s }')
  convert "$1" -crop "$_crop" +repage "$2" || fail "no counters cut out"
}
# Cuts the counters out of a fresh screenshot ($work/now.png) to
# $work/counters-now.png.
counters_now() {
  screenshot "$work/now.png"
  counters "$work/now.png" "$work/counters-now.png"
}
# True when the counters cut out to $1 and $2 are the same pixels.
same_counters() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}
# True when the counters on the screen now are those cut out to $1.
counters_show() {
  counters_now
  same_counters "$1" "$work/counters-now.png"
}
# True when the counters on the screen differ from those cut out to $1 and
# are drawn: the same as at the call before (polled by wait_until).
counters_changed_from() {
  cp "$work/counters-now.png" "$work/counters-last.png"
  counters_now
  ! same_counters "$1" "$work/counters-now.png" && same_counters "$work/counters-last.png" "$work/counters-now.png"
}
# The other window titled Tindora: the question Take Out asks.
other_tindora_window() {
  xdotool search --onlyvisible --name '^Tindora$' 2>/dev/null | grep -v "^$win\$"
}
open_menu() {
  click_scene 668 57  # Menu
  menu=$(wait_for_window 'Player Menu' 30)
  [ -n "$menu" ] || fail "no Player Menu"
}
close_menu() {
  click_menu_exit "$menu"
  wait_until 30 '[ -z "$(window_titled "Player Menu")" ]' || fail "Exit did not close the menu"
}

start_tindora "$program" --windowed --settings-dir "$settings"
counters_now
cp "$work/counters-now.png" "$work/counters-empty.png"
put_in_credits "$ini"
wait_until 30 'counters_changed_from "$work/counters-empty.png"' ||
  fail "the counters on the screen did not show the credits put in"
cp "$work/counters-now.png" "$work/counters-before.png"
[ "$(value Balance)" = "1000" ] || fail "the balance stored is $(value Balance), not 1000"

# The disk fills up.
head -c 1048576 /dev/zero >"$small/filler" 2>/dev/null
[ "$(df --output=avail -k "$small" | tail -n 1 | tr -d ' ')" = "0" ] || fail "the tmpfs is not full"

# A game: refused, nothing staked, the message over the reels.
click_scene 200 572  # bet 1
wait_until 30 '[ "$(share_now 80 215 640 150 "$yellow")" -ge 2 ]' ||
  fail "no fault message over the reels after a game on a full disk"
hold_for 10 "a refused game stays uncounted; a game counts itself in the write it starts with" \
  '[ "$(value GameNumber)" = "0" ]' || fail "a game was counted on a full disk: GameNumber=$(value GameNumber)"
# Add Credits and Take Out: refused as well.
open_menu
click_add_credits "$menu"
hold_for 5 "refused Add Credits books nothing; a click is written at once" '[ "$(value CredIn)" = "1000" ]' ||
  fail "Add Credits booked $(value CredIn) as put in on a full disk"
click_in_menu "$menu" 69 138  # Take Out Credits
hold_for 5 "refused Take Out asks nothing; its question shows at once" '[ -z "$(other_tindora_window)" ]' ||
  fail "Take Out asked to pay out on a full disk"
close_menu
[ "$(value Balance)" = "1000" ] && [ "$(value CredIn)" = "1000" ] && [ "$(value CredOut)" = "0" ] ||
  fail "the records changed on a full disk: Balance=$(value Balance) CredIn=$(value CredIn) CredOut=$(value CredOut)"
# The main window is drawn again where the menu was.
wait_until 30 'counters_show "$work/counters-before.png"' || fail "the counters on the screen changed on a full disk"
echo "on a full disk: a game, Add Credits and Take Out refused; Balance=$(value Balance), the screen unchanged"

# Killed in the fault hold; the space comes back; started again.
kill -KILL "$pid"
wait "$pid" 2>/dev/null
pid=
rm -f "$small/filler"
[ "$(value Balance)" = "1000" ] && [ "$(reconciled)" = "1000" ] ||
  fail "after the kill Balance=$(value Balance), the meters hold $(reconciled)"
start_tindora "$program" --windowed --settings-dir "$settings"
wait_until 50 'counters_show "$work/counters-before.png"' ||
  fail "after the restart the counters on the screen differ from the records' 1000"
[ "$(scene_share "$work/now.png" 80 215 640 150 "$yellow")" -lt 1 ] ||
  fail "the fault message still shows after the space came back"

# Quit pays out the 1000: the meters reconcile to 0.
quit_tindora
[ "$(reconciled)" -eq 0 ] || fail "after Quit the meters reconcile to $(reconciled), not 0"
[ "$(value CredOut)" = "1000" ] || fail "after Quit CredOut=$(value CredOut), not 1000"
echo "PASS: nothing lost or made on a full disk across a kill; Quit left CredIn $(value CredIn), CredOut $(value CredOut): reconciled to 0"
INSIDE
status=$?
umount "$small" && rmdir "$small"
exit "$status"
