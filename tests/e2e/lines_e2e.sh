#!/bin/sh
# The real program under Xvfb: a click on the fourth line button plays seven
# lines, so markers 1 to 7 show their coloured tiles and 8 and 9 their grey
# ones; a click on Quit ends the program.
# Usage: lines_e2e.sh path/to/tindora [screenshot.png]
# Exit 77 (skipped) when Xvfb or the X tools are not installed.
set -u
E2E_LIB=$(cd "$(dirname "$0")" && pwd)/lib.sh && . "$E2E_LIB"
program=${1:?usage: lines_e2e.sh path/to/tindora [screenshot.png]}
need_x_tools
make_work_dir
shot=${2:-$work/screen.png}

run_in_xvfb 1024x768 "$program" "$work" "$shot" <<'INSIDE'
#!/bin/sh
set -u
program=$1 work=$2 shot=$3
. "$E2E_LIB"
use_work_dirs "$work"

start_tindora "$program" --windowed

click_scene 500 520  # line button 4, 7 lines
wait_until 30 '[ -z "$(wrong_markers 7 "$shot")" ]' || fail "$(wrong_markers 7 "$shot")"

click_scene 758 584  # Quit
expect_exit 50 "5 s after Quit"
echo "PASS: markers 1-7 coloured, 8 and 9 grey; Quit ended the program"
INSIDE
