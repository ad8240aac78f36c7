#!/usr/bin/env bash
# The toolkit as a player meets it, in the real program under a virtual X
# display with real clicks: the chosen screen size of 1280 x 1024 gives a
# window of that size; the mini map's region list scrolls by the wheel to
# its 100th entry, which moves the map there; the options window dragged
# off the screen keeps a strip in reach, is dragged back and "Quit Game"
# ends the program. Keeps screenshots in the output folder.
set -u
game="$1"
out="$2/toolkit"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/toolkit_inner.sh" "$game" "$out"
