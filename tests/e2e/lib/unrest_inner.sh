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
# The remaining waits of the event windows' timers, in the trailer after
# its mark (tests/savegame/walk_clock_save_lines_test.cpp holds them): the
# mood window's, the report's and the merchant's. The saved
# games this walk loads begin the realm's year, which lets the offer, the
# mood events and the report lapse when it begins anew (common.sh, "Saved
# games made to order").
after_mark_effectevent=76114
after_mark_effectreaction=76160
after_mark_merchant=76164
# await_shown WINDOW SECONDS: the window comes up in time after the lines
# counted in FROM (the speed's own waits may have passed its line already).
await_shown() { wait_since "$from" "^shown $1 " "$2"; }

export KALVOR_SEED=5
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"
save_game plain.sav || fail "the game could not be saved"
cp plain.sav merchant.sav
set_line merchant.sav "$line_merchant" 0
sed -i -e "$line_first_stock,$((line_first_stock + 17))s/.*/9000000\r/" -e "${line_gold}s/.*/9000000\r/" merchant.sav
at_turn_step merchant.sav 1
runs_at_once merchant.sav "$after_mark_merchant" 0 || fail "the merchant's game could not be made"
cp plain.sav civilwar.sav
set_line civilwar.sav "$line_effectevent" 0
set_line civilwar.sav "$line_civil_war" TRUE
at_turn_step civilwar.sav 1

# ---- The merchant's offer --------------------------------------------------
# The game runs once loaded, and the offer comes on the window's first
# tick: about twenty seconds before the realm's next year would let it
# lapse, for the walk to pause the game.
from=$(log_lines)
load_saved merchant.sav || fail "the merchant's game did not load"
await_shown handelevent 60 || fail "no merchant's offer"
set_speed 0 || fail "the game could not be paused"
still_shown handelevent "$from"
read -r hx hy _ < <(window_place handelevent)
# The money window (170, 28, 395 x 477) shows the reserves of every good.
click_for '^shown geld ' 30 740 || fail "no money window"
money="395x477+170+28"
clear_shot "$out/01_merchant.png" || fail "no clear picture of the offer and the stocks"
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
still_shown effectevent "$from"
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
save_game exile.sav || fail "the exile's game could not be saved"
at_turn_step exile.sav 1
runs_at_once exile.sav "$after_mark_effectevent" 0 "$after_mark_effectreaction" 8000 ||
    fail "the exile's game could not be made"
from=$(log_lines)
load_saved exile.sav || fail "the exile's game did not load"
await_shown effectreaction 60 || fail "no report of the departure"
set_speed 0 || fail "the game could not be paused"
still_shown effectreaction "$from"
shot "$out/04_exile.png"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "unrest: the merchant's exchange and the exile seen"
exit 0
