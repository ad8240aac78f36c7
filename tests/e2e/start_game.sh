#!/usr/bin/env bash
# Starts the real game under a virtual X display, goes from "Singleplayer"
# through the settings and the nation story to a running game, watches the
# date window's month change, keeps a screenshot and closes the game.
set -u
game="$1"
out="$2"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/lib/start_game_inner.sh" "$game" "$out"
