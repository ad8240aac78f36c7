#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="save and load"

# The save file goes into the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Places on the 1024 x 768 screen: the tool bar's options icon (the last
# one, at 971, 713), and in the options window (251, 128): "Save Game",
# "Load Game" and "Quit Game".
save_button() { E2E_AIM=optionen click_at 451 196 || fail "\"Save Game\" could not be clicked"; }
load_button() { E2E_AIM=optionen click_at 451 228 || fail "\"Load Game\" could not be clicked"; }
quit_button() { E2E_AIM=optionen click_at 339 196 || fail "\"Quit Game\" could not be clicked"; }
date_box="100x28+458+0"

saved_file() { [ -s savegame.sav ]; }

# ---- First run: play, pause, save, quit ----------------------------------
start_game "$game" "$out" first || exit 1
begin_game || fail "the game did not start"
set_speed 3 || fail "no triple speed"
# A few months, then the game stands still while the test looks (at
# triple speed March may have come while the options window went).
third_month() {
    local month year
    read -r month year < <(last_of month)
    [ "${year:-700}" -gt 700 ] || [ "${month:-0}" -ge 3 ]
}
wait_until "$E2E_DEADLINE" third_month || fail "the months do not pass"
set_speed 0 || fail "the game could not be paused"
saved_date=$(last_of month)
# The windows that came up by themselves go, so that the saved map shows.
move_to 700 500
clear_shot "$out/1-saved-game.png" || fail "no clear picture of the game saved"
click_for '^shown optionen ' 992 740 || fail "no options window"
save_button
wait_until 60 saved_file || fail "no savegame.sav after Save Game"
lines=$(wc -l < savegame.sav)
[ "$lines" -gt 2109231 ] || fail "savegame.sav has only $lines lines"
shot "$out/2-after-save.png"
quit_button
wait_exit || fail "Quit Game did not end the program"

# ---- Second run: a new game, then load --------------------------------------
start_game "$game" "$out" second || exit 1
begin_game || fail "the game did not start"
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"
move_to 700 500
clear_shot "$out/3-new-game.png" || fail "no clear picture of the new game"
click_for '^shown optionen ' 992 740 || fail "no options window"
mark
load_button
wait_for "^month $saved_date\$" || fail "the loaded game does not show the saved month $saved_date"
# The loaded map is drawn on the main map's next tick. The map left of the
# mini map's place: an army's contact may have brought the mini map up in
# front of the saved game.
click_for '^hidden optionen' 451 148 3 || fail "the options window stays"
move_to 700 500
date_loaded=none map_loaded=none
loaded() {
    clear_shot "$out/4-loaded-game.png" || return 1
    date_loaded=$(differing "$out/1-saved-game.png" "$out/4-loaded-game.png" "$date_box")
    map_loaded=$(differing "$out/1-saved-game.png" "$out/4-loaded-game.png" "455x700+0+13")
    [ "$date_loaded" -eq 0 ] && [ "$map_loaded" -lt 2000 ]
}
wait_until 30 loaded ||
    fail "the loaded game shows another date ($date_loaded pixels differ) or map ($map_loaded pixels differ)"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on loading"

date_new=$(differing "$out/1-saved-game.png" "$out/3-new-game.png" "$date_box")
[ "$date_new" -gt 0 ] || fail "the new game shows the saved date already; the test proves nothing"

kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "save and load: same date and map after a restart (map differs in $map_loaded pixels, new game's date in $date_new)"
