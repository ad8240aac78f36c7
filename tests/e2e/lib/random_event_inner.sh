#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="random_event"

# The save file goes into the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
rm -f "$out"/*.png

# The lines of the saved game that bring the event at once
# (tests/savegame/random_event_save_lines_test.cpp and
# walk_clock_save_lines_test.cpp hold them): in the fixed layout the
# random-event window's counter (0: taken on its next tick) and the
# inheritance's flag; counted from the trailer's mark, the remaining wait
# of the window's timer (none). The game runs once loaded,
# at the start of the realm's year, whose next start would let the event
# lapse (common.sh, "Saved games made to order").
line_aleatevent=1745730
line_inheritance=1746218
after_mark_window=76168
dark_pixels() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 40% -negate -format "%[fx:round(mean*w*h)]" info:
}

export KALVOR_SEED=5
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"
save_game plain.sav || fail "the game could not be saved"
cp plain.sav event.sav
set_line event.sav "$line_aleatevent" 0
set_line event.sav "$line_inheritance" TRUE
at_turn_step event.sav 1
runs_at_once event.sav "$after_mark_window" 0 || fail "the event's game could not be made"

# The money window (170, 28, 395 x 477) of the saved game: the treasury
# among the reserves at (296, 200), 64 x 13.
click_for '^shown geld ' 30 740 || fail "no money window"
gold="64x13+466+228"
clear_shot "$out/01_money_before.png" || fail "no clear picture of the money window"

# The game with the inheritance loads and runs: the window takes the event
# on its first tick.
from=$(log_lines)
load_saved event.sav || fail "the event's game did not load"
wait_since "$from" '^shown aleatevent ' 60 || fail "no random event"
set_speed 0 || fail "the game could not be paused"
still_shown aleatevent "$from"
read -r ax ay aw ah < <(window_place aleatevent)
# The money window shows the treasury as it was when it was opened: shown
# afresh (a right click on its lower right corner puts it away; while the
# game stands still no event window comes up there), it shows it now.
if is_shown geld; then
    click_for '^hidden geld' 540 470 3 || fail "the money window stays"
fi
click_for '^shown geld ' 30 740 || fail "no money window"
clear_shot "$out/02_inheritance.png" || fail "no clear picture of the inheritance"
dark=$(dark_pixels "$out/02_inheritance.png" "$((aw - 16))x62+$((ax + 8))+$((ay + 8))")
[ "${dark:-0}" -gt 100 ] || fail "the random event shows no text ($dark dark pixels)"
differs "$out/01_money_before.png" "$out/02_inheritance.png" "$gold" || fail "the treasury did not change"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "random_event: the inheritance told and the treasury grown"
exit 0
