#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

fail() {
    echo "save and load: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    cat "$GAME_ERR" >&2
    exit 1
}

# Number of differing pixels between two pictures (optionally a rectangle).
differing() {
    if [ -n "${3:-}" ]; then
        compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
    else
        compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
    fi
}
shot() { import -window "$GAME_WID" "$1"; }

# The save file goes into the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Places on the 1024 x 768 screen: the tool bar's options icon (the last
# one, at 971, 713), and in the options window (251, 128): the speed bar's
# arrows (at 152 and 225, 120), "Save Game", "Load Game" and "Quit Game".
options_icon() { click_at 992 740; sleep 0.5; }

save_button() { click_at 451 196; }
load_button() { click_at 451 228; }
quit_button() { click_at 339 196; }
date_box="100x28+458+0"

start_and_begin() {
    start_game "$game" "$out" || exit 1
    click_at 524 228   # "Singleplayer"
    click_at 627 433   # "Start The Game"
    click_at 390 468   # "Close" of the nation story: the world is made
    sleep 3
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while starting"
}

# ---- First run: play, pause, save, quit ----------------------------------
start_and_begin
options_icon
click_at 476 256   # the speed bar's right arrow: triple speed
sleep 5            # a few months
for _ in 1 2 3; do click_at 410 256; done   # back to 0: paused, so the date stays while we look
sleep 0.5
xdotool mousemove --window "$GAME_WID" 700 500
sleep 0.5
shot "$out/1-saved-game.png"
save_button
sleep 1
[ -s savegame.sav ] || fail "no savegame.sav after Save Game"
lines=$(wc -l < savegame.sav)
[ "$lines" -gt 2109231 ] || fail "savegame.sav has only $lines lines"
shot "$out/2-after-save.png"
quit_button
wait_exit || fail "Quit Game did not end the program"

# ---- Second run: a new game, then load --------------------------------------
start_and_begin
options_icon
xdotool mousemove --window "$GAME_WID" 700 500
sleep 0.5
shot "$out/3-new-game.png"
load_button
sleep 1
xdotool mousemove --window "$GAME_WID" 700 500
sleep 0.5
shot "$out/4-loaded-game.png"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on loading"

date_new=$(differing "$out/1-saved-game.png" "$out/3-new-game.png" "$date_box")
date_loaded=$(differing "$out/1-saved-game.png" "$out/4-loaded-game.png" "$date_box")
[ "$date_new" -gt 0 ] || fail "the new game shows the saved date already; the test proves nothing"
[ "$date_loaded" -eq 0 ] || fail "the loaded game shows another date ($date_loaded pixels differ)"
# The map left of the mini map's place: an army's contact may have brought
# the mini map up in front of the saved game.
map_loaded=$(differing "$out/1-saved-game.png" "$out/4-loaded-game.png" "455x700+0+13")
[ "$map_loaded" -lt 2000 ] || fail "the loaded map differs from the saved one ($map_loaded pixels)"

kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "save and load: same date and map after a restart (map differs in $map_loaded pixels, new game's date in $date_new)"
