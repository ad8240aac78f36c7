#!/usr/bin/env bash
# Loads, in the real program under a virtual X display, a paused game in
# which a relative serves as administrator and the realm gives him much to
# say (kalvor-walk-saves, tools/walk_saves/, writes it beside the game):
# waits for the advice window with its counsel, looks at it, and closes it
# with a right click. Screenshots of every step are kept.
set -u
game="$1"
out="$2/advice"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/advice_inner.sh" "$game" "$out"
