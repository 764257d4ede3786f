#!/bin/sh
# A fault shows over the gamble: the settings folder lies on a small tmpfs
# (64 KB). Credits in, games at 1 until the Double Up button shows, the
# gamble opens, then the tmpfs is filled and a bet on Red is refused: the
# fault's message shows over the gamble screen (in the game's maroon), no
# card is recorded and the amount stays on the gamble. The space is freed:
# the message goes, Take Win hands the amount back, and after Quit the meters
# reconcile to 0.
# Usage: fault_over_gamble_e2e.sh path/to/tindora
# Mounting the tmpfs needs root. Exit 77 (skipped) when it cannot be mounted
# or when Xvfb or the X tools are missing.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: fault_over_gamble_e2e.sh path/to/tindora}

need_x_tools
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
  sed -n "s/^$1=//p" "$ini" 2>/dev/null | tr -d ' \r'
}
reconciled() {  # CredIn - CredOut - CredPlayed + CredWon
  echo $(( $(value CredIn) - $(value CredOut) - $(value CredPlayed) + $(value CredWon) ))
}
maroon="rgb(128,0,0)"

start_tindora "$program" --windowed --seed 41 --settings-dir "$settings"
put_in_credits "$ini"
offered=
for game in $(seq 1 20); do
  click_scene 200 572  # bet 1
  wait_until 60 '[ "$(share_now 35 510 100 72 "$dark_red")" -lt 50 ]' && { offered=$game; break; }
done
[ -n "$offered" ] || fail "no double-up offered in 20 games"
click_scene 85 546  # Double Up
wait_until 30 '[ "$(share_now 20 70 130 30 "rgb(0,0,0)")" -ge 90 ]' || fail "no gamble screen after Double Up"
amount=$(value Gamble)
[ -n "$amount" ] && [ "$amount" -gt 0 ] || fail "no amount on the gamble in the records: '$amount'"
before=$(share_now 0 0 800 600 "$maroon")

# The disk fills up; a bet on Red is refused and the fault shows over the gamble.
head -c 1048576 /dev/zero >"$small/filler" 2>/dev/null
click_scene 163 473  # Red
wait_until 30 '[ "$(share_now 0 0 800 600 "$maroon")" -ge $((before + 3)) ]' ||
  fail "no fault message over the gamble after a refused bet (maroon share $before%)"
screenshot "$work/fault-over-gamble.png"
hold_for 5 "a refused bet records no card; the card is written before it shows" \
  '[ -z "$(value Card)" ] && [ "$(value Gamble)" = "$amount" ]' ||
  fail "a card was recorded or the amount changed on a full disk: Card=$(value Card) Gamble=$(value Gamble)"
echo "on a full disk: the bet refused, the fault shown over the gamble, $amount kept on the gamble"

# The space comes back: the message goes, and Take Win hands the amount back.
rm -f "$small/filler"
wait_until 60 '[ "$(share_now 0 0 800 600 "$maroon")" -le $((before + 1)) ]' ||
  fail "the fault message stayed over the gamble after the space came back"
click_scene 405 530  # Take Win
wait_until 30 '[ "$(share_now 20 70 130 30 "$dark_red")" -ge 90 ]' || fail "the main window did not come back after Take Win"
quit_tindora
[ "$(reconciled)" -eq 0 ] || fail "after Quit the meters reconcile to $(reconciled), not 0"
echo "PASS: the fault showed over the gamble, the amount stayed and came back once the store took writes; Quit reconciled to 0"
INSIDE
status=$?
umount "$small" && rmdir "$small"
exit "$status"
