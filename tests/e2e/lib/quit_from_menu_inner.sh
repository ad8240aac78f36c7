#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"
start_game "$game" "$out" || exit 1
screenshot "$out/first-choice-menu.png"
# "Quit": the menu stands at (400, 200), the button at (128, 96) on it, 105 x 25.
click_at 580 308
wait_exit
status=$?
if [ "$status" -ne 0 ]; then
    echo "exit status $status" >&2
    exit 1
fi
if [ -s "$GAME_ERR" ]; then
    echo "unexpected error output:" >&2
    cat "$GAME_ERR" >&2
    exit 1
fi
echo "quit from the menu: exit status 0, no error output"
