#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="unrest"

# The save file goes into the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
rm -f "$out"/*.png

# The lines of the saved game that bring the events at once (the fixed
# layout's; tests/savegame/unrest_save_lines_test.cpp holds them): the
# mood window's and the merchant's counters (0: taken on their next
# tick) and the civil war's flag.
line_effectevent=1745702
line_civil_war=1745971
line_merchant=1745728
# The stocks of the eighteen goods, one line each from Cereals on, and the
# treasury of player 1's nation: the merchant's game fills them, so that
# the realm holds whatever the merchant asks of it.
line_first_stock=1745792
line_gold=1800106
# The realm's year begins anew (the yearly turn's step 1) every 47 steps
# of the yearly turn's timer, about every 20 s at triple speed, and lets
# the merchant's offer, the mood events and the report of the departure
# lapse; the game's months keep a clock of their own. So the walk times
# them within the realm's year, the same on every machine: the saved games
# it loads begin the realm's year (step 1), and those that are to run at
# once hold the triple speed and the remaining waits of the timers (in
# the trailer, counted from its mark): the world turn a whole interval
# off, the window due first at once.
line_speed=1746250
line_turn_step=1745701
after_mark_world_turn=76110
after_mark_effectevent=76114
after_mark_effectreaction=76160
after_mark_merchant=76164
# set_line FILE LINE VALUE: the line's value, its CR LF kept.
set_line() { sed -i "$2s/.*/$3\r/" "$1"; }
# at_year_start FILE: the saved game begins the realm's year.
at_year_start() { set_line "$1" "$line_turn_step" 1; }
# runs_at_once FILE [AFTER-MARK WAIT]...: the saved game runs at triple
# speed once loaded, its world turn a whole interval off, and each timer
# named by its line after the mark due after the wait given (ms).
runs_at_once() {
    local file="$1" mark
    shift
    mark=$(grep -n -m1 -a '^KALVOR-TRAILER 1' "$file" | cut -d: -f1)
    [ -n "$mark" ] || { echo "no trailer in $file" >&2; return 1; }
    set_line "$file" "$line_speed" 3
    set_line "$file" $((mark + after_mark_world_turn)) 20000
    while [ $# -ge 2 ]; do
        set_line "$file" $((mark + $1)) "$2"
        shift 2
    done
}
# still_shown WINDOW: the window is shown once the game stands still; else
# the walk fails, and tells whether the realm's year let it lapse.
still_shown() {
    is_shown "$1" && return 0
    tail -n +$((from + 1)) "$GAME_LOG" | grep -q "^hidden $1\$" &&
        fail "$1 went before the game stood still (the realm's year let it lapse?)"
    fail "$1 is not shown"
}

# Places on the 1024 x 768 screen: the tool bar's options icon (971, 713)
# and, in the options window (251, 128), "Save Game" and "Load Game".
saved_file() { [ -s savegame.sav ]; }
# await_shown WINDOW SECONDS: the window comes up in time after the lines
# counted in FROM (the speed's own waits may have passed its line already).
await_shown() { wait_since "$from" "^shown $1 " "$2"; }
# The windows of the game before that came up by themselves go first, so
# that the loaded game's come up anew.
load_saved() {
    hide_unbidden || return 1
    cp "$1" savegame.sav
    click_for '^shown optionen ' 992 740 || return 1
    # The saved game is of the month on screen: the load itself leaves no
    # line; what it brought shows once the game runs.
    E2E_AIM=optionen click_at 451 228 || return 1
    click_again_for '^hidden optionen' 451 148 3
}

export KALVOR_SEED=5
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"
click_for '^shown optionen ' 992 740 || fail "no options window"
E2E_AIM=optionen click_at 451 196 || fail "\"Save Game\" could not be clicked"
wait_until 60 saved_file || fail "no savegame.sav after Save Game"
click_for '^hidden optionen' 451 148 3 || fail "the options window stays"
cp savegame.sav plain.sav
cp plain.sav merchant.sav
set_line merchant.sav "$line_merchant" 0
sed -i -e "$line_first_stock,$((line_first_stock + 17))s/.*/9000000\r/" -e "${line_gold}s/.*/9000000\r/" merchant.sav
at_year_start merchant.sav
runs_at_once merchant.sav "$after_mark_merchant" 0 || fail "the merchant's game could not be made"
cp plain.sav civilwar.sav
set_line civilwar.sav "$line_effectevent" 0
set_line civilwar.sav "$line_civil_war" TRUE
at_year_start civilwar.sav

# ---- The merchant's offer --------------------------------------------------
# The game runs once loaded, and the offer comes on the window's first
# tick: about twenty seconds before the realm's next year would let it
# lapse, for the walk to pause the game.
from=$(log_lines)
load_saved merchant.sav || fail "the merchant's game did not load"
await_shown handelevent 60 || fail "no merchant's offer"
set_speed 0 || fail "the game could not be paused"
still_shown handelevent
read -r hx hy _ < <(window_place handelevent)
# The money window (170, 28, 395 x 477) shows the reserves of every good.
click_for '^shown geld ' 30 740 || fail "no money window"
money="395x477+170+28"
shot "$out/01_merchant.png"
# "Accept" at (10, 94) in the offer, 90 x 22.
click_for '^hidden handelevent' $((hx + 55)) $((hy + 105)) || fail "accepting did not close the offer"
wait_until 30 shows_change "$out/02_accepted.png" "$money" "$out/01_merchant.png" ||
    fail "the stocks did not change"

# ---- The civil war ---------------------------------------------------------
from=$(log_lines)
load_saved civilwar.sav || fail "the civil war's game did not load"
# The mood events' window comes at once, where the options window's title
# is: that window stays until the game is paused again.
set_speed 3 open || fail "the game does not run"
await_shown effectevent 60 || fail "no mood events' window"
set_speed 0 || fail "the game could not be paused"
still_shown effectevent
read -r ex ey _ < <(window_place effectevent)
shot "$out/03_civil_war.png"
# "Temporary Exile", the third check box at (10, 120), 350 x 16.
click_for '^hidden effectevent' $((ex + 30)) $((ey + 128)) || fail "the exile was not taken"
# The departure is reported three ticks of the mood window later, on the
# report's next tick. The game as the exile left it is saved and loaded
# again to run at once at the start of the realm's year, the mood window
# due at once (its ticks at 0, 2.5 and 5 s) and the report's at 8 s: the
# report comes some twelve seconds before the realm's next year would let
# it lapse.
rm -f savegame.sav
click_for '^shown optionen ' 992 740 || fail "no options window"
E2E_AIM=optionen click_at 451 196 || fail "\"Save Game\" could not be clicked"
wait_until 60 saved_file || fail "no savegame.sav after Save Game"
click_for '^hidden optionen' 451 148 3 || fail "the options window stays"
cp savegame.sav exile.sav
at_year_start exile.sav
runs_at_once exile.sav "$after_mark_effectevent" 0 "$after_mark_effectreaction" 8000 ||
    fail "the exile's game could not be made"
from=$(log_lines)
load_saved exile.sav || fail "the exile's game did not load"
await_shown effectreaction 60 || fail "no report of the departure"
set_speed 0 || fail "the game could not be paused"
still_shown effectreaction
shot "$out/04_exile.png"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "unrest: the merchant's exchange and the exile seen"
exit 0
