#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="family"

rm -f "$out"/*.png
# The game loads its save from the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The saved game with the offer due (tools/walk_saves/).
write_walk_save "$game" "$out" marriage-offer "$work/savegame.sav" || exit 1
[ -s savegame.sav ] || { echo "family: no savegame.sav" >&2; exit 1; }

start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
wait_for '^month 1 700$' || fail "no first month"

# "Load Game" in the options window (251, 128 on the 1024 x 768 screen).
# The windows of the new game that came up by themselves go first: the
# loaded game's offer is to come up anew.
hide_unbidden || fail "the windows that came up by themselves stay"
load_game '^month ' || fail "the saved game did not load"
from=$LOADED_FROM

# The offer comes in the loaded game's first year. The window's radio
# buttons stand one under the other from (14, 68), 15 high; the second,
# the first relative offered, at (14, 84); "bestätigen" at (180, 110),
# 96 x 22. (It may come before the options window went.)
wait_since "$from" '^shown eheangebot ' 120 || fail "no marriage offer"
read -r ox oy _ < <(window_place eheangebot)
set_speed 0 || fail "the game could not be paused"
is_shown eheangebot || fail "the offer went away"
move_to 5 5
shot "$out/01_offer.png"

# The family before the wedding: the persons window from the tool bar, its
# relatives' rows from (20, 318) in the window.
click_for '^shown personen ' 448 740 || fail "no persons window"
read -r px py _ < <(window_place personen)
family="640x170+$((px + 20))+$((py + 318))"
move_to 5 5
clear_shot "$out/02_family_before.png" || fail "no clear picture of the family"
click_for '^hidden personen' $((px + 600)) $((py + 8)) 3 || fail "the persons window stays"

is_shown eheangebot || fail "the offer is no longer shown"
click_at $((ox + 22)) $((oy + 91))
move_to 5 5
shot "$out/03_chosen.png"
click_for '^hidden eheangebot' $((ox + 228)) $((oy + 121)) || fail "confirming did not close the offer"
move_to 5 5
shot "$out/04_wedding.png"

click_for '^shown personen ' 448 740 || fail "no persons window after the wedding"
move_to 5 5
married() {
    clear_shot "$out/05_family_after.png" &&
        differs "$out/02_family_before.png" "$out/05_family_after.png" "$family"
}
wait_until 20 married || fail "the persons window shows the family as before the wedding"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "family: the offer, the choice, the wedding and the spouse in the family seen"
exit 0
