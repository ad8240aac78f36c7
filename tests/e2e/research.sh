#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display,
# opens the research window from the tool bar and drags its warfare bar to
# the end (3000 gold a year), then lets the game run fast until the year's
# research makes a military invention and its announcement window opens
# with its text. Screenshots of every step are kept.
set -u
game="$1"
out="$2/research"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/research_inner.sh" "$game" "$out"
