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
# (tests/savegame/random_event_save_lines_test.cpp holds them): in the
# fixed layout the game's speed (triple, so that the loaded game runs at
# once), the random-event window's counter (0: taken on its next tick) and
# the inheritance's flag; counted from the trailer's mark, the remaining
# waits of the world turn (a whole interval: the year's events stay until
# the window has taken them) and of the window's timer (none).
line_speed=1746250
line_aleatevent=1745730
line_inheritance=1746218
after_mark_world_turn=76110
after_mark_window=76168
# set_line FILE LINE VALUE: the line's value, its CR LF kept.
set_line() { sed -i "$2s/.*/$3\r/" "$1"; }
dark_pixels() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 40% -negate -format "%[fx:round(mean*w*h)]" info:
}

saved_file() { [ -s savegame.sav ]; }

export KALVOR_SEED=5
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"
# The options window (251, 128): "Save Game" at (200, 68), "Load Game" at
# (200, 100), its title at (200, 20).
click_for '^shown optionen ' 992 740 || fail "no options window"
E2E_AIM=optionen click_at 451 196 || fail "\"Save Game\" could not be clicked"
wait_until 60 saved_file || fail "no savegame.sav after Save Game"
cp savegame.sav plain.sav
mark=$(grep -n -m1 -a '^KALVOR-TRAILER 1' plain.sav | cut -d: -f1)
[ -n "$mark" ] || fail "no trailer in the saved game"
cp plain.sav event.sav
set_line event.sav "$line_speed" 3
set_line event.sav "$line_aleatevent" 0
set_line event.sav "$line_inheritance" TRUE
set_line event.sav $((mark + after_mark_world_turn)) 20000
set_line event.sav $((mark + after_mark_window)) 0

# The money window (170, 28, 395 x 477) of the saved game: the treasury
# among the reserves at (296, 200), 64 x 13.
click_for '^hidden optionen' 451 148 3 || fail "the options window stays"
click_for '^shown geld ' 30 740 || fail "no money window"
gold="64x13+466+228"
shot "$out/01_money_before.png"

# The game with the inheritance loads and runs: the window takes the event
# on its first tick.
cp event.sav savegame.sav
click_for '^shown optionen ' 992 740 || fail "no options window"
mark
E2E_AIM=optionen click_at 451 228 || fail "\"Load Game\" could not be clicked"
wait_for '^shown aleatevent ' 60 || fail "no random event"
set_speed 0 || fail "the game could not be paused"
read -r ax ay aw ah < <(window_place aleatevent)
# The money window shows the treasury as it was when it was opened: shown
# afresh (a right click on its lower right corner puts it away; while the
# game stands still no event window comes up there), it shows it now.
if is_shown geld; then
    click_for '^hidden geld' 540 470 3 || fail "the money window stays"
fi
click_for '^shown geld ' 30 740 || fail "no money window"
shot "$out/02_inheritance.png"
dark=$(dark_pixels "$out/02_inheritance.png" "$((aw - 16))x62+$((ax + 8))+$((ay + 8))")
[ "${dark:-0}" -gt 100 ] || fail "the random event shows no text ($dark dark pixels)"
differs "$out/01_money_before.png" "$out/02_inheritance.png" "$gold" || fail "the treasury did not change"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "random_event: the inheritance told and the treasury grown"
exit 0
