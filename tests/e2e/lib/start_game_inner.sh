#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="start game"

start_game "$game" "$out" || exit 1
begin_game || fail "the game did not start"
# The world is generated; the default screen of 1024 x 768 keeps the desktop's size.
grep -q '^started 1024x768$' "$GAME_LOG" || fail "the game did not start at 1024 x 768"

# The date window stands at (458, 0) on this screen: it shows each month
# as it begins (3.3 s apart at double speed), so two months look apart.
wait_for '^month 1 700$' || fail "no first month"
import -window "$GAME_WID" -crop 100x28+458+0 +repage "$out/date-before.png"
wait_for '^month 2 700$' || fail "no second month"
import -window "$GAME_WID" -crop 100x28+458+0 +repage "$out/date-after.png"
import -window "$GAME_WID" "$out/running-game.png"
changed=$(compare -metric AE "$out/date-before.png" "$out/date-after.png" null: 2>&1)
case "$changed" in
    ''|0) fail "the date window shows February as it showed January" ;;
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
echo "started a game: the date advances from month to month; exit status 0, no error output"
