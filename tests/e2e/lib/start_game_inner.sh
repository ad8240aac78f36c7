#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

fail() {
    echo "$1" >&2
    kill -TERM "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    cat "$GAME_ERR" >&2
    exit 1
}

start_game "$game" "$out" || exit 1
# "Singleplayer": the menu stands at (400, 200), the button at (16, 16), 217 x 25.
click_at 524 228
# "Start The Game": the basic settings at (162, 165), the button at (400, 257), 130 x 22.
click_at 627 433
# "Close" of the nation story: the window at (98, 72), the button at (244, 384), 97 x 25.
click_at 390 468
# The world is generated; the default screen of 1024 x 768 keeps the desktop's size.
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while starting"

# The date window stands at (458, 0) on this screen; at double speed a month
# takes 3.3 s, so two looks 4 s apart must differ.
import -window "$GAME_WID" -crop 100x28+458+0 +repage "$out/date-before.png"
sleep 4
import -window "$GAME_WID" -crop 100x28+458+0 +repage "$out/date-after.png"
import -window "$GAME_WID" "$out/running-game.png"
changed=$(compare -metric AE "$out/date-before.png" "$out/date-after.png" null: 2>&1)
case "$changed" in
    ''|0) fail "the date window did not change in 4 seconds" ;;
esac

# Closing the game's window ends the program like closing the start window.
kill -TERM "$GAME_PID"
wait_exit
status=$?
if [ "$status" -ne 0 ]; then
    echo "exit status $status" >&2
    cat "$GAME_ERR" >&2
    exit 1
fi
if [ -s "$GAME_ERR" ]; then
    echo "unexpected error output:" >&2
    cat "$GAME_ERR" >&2
    exit 1
fi
echo "started a game: the date advances; exit status 0, no error output"
