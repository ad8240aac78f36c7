#!/usr/bin/env bash
# Starts a single-player game under a virtual X display and opens the help
# with real double clicks: on the date window and on the mini map; follows a
# link line and opens the help index. Keeps screenshots in the output folder.
set -u
game="$1"
out="$2/help_window"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/help_window_inner.sh" "$game" "$out"
