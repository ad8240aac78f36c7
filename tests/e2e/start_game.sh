#!/usr/bin/env bash
# Starts the real game under a virtual X display, goes from "Singleplayer"
# through the settings and the nation story to a running game, watches the
# date window's month change, keeps a screenshot and closes the game.
set -u
game="$1"
out="$2/start_game"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/start_game_inner.sh" "$game" "$out"
