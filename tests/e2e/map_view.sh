#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# with real clicks, scrolls the main map by resting the mouse at its right
# edge, opens the whole map from the tool bar and clicks into it. Keeps
# screenshots of the main map and the mini map in the output folder.
set -u
game="$1"
out="$2/map_view"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/map_view_inner.sh" "$game" "$out"
