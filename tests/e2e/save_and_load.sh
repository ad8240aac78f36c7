#!/usr/bin/env bash
# Plays a little, saves from the options window, quits, starts the game
# again, loads, and expects the same date and map as at the save.
set -u
game="$1"
out="$2/save_and_load"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/save_and_load_inner.sh" "$game" "$out"
