#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# with inventions set to come often and puts the most gold into the
# research of trade; saves the game and loads it again with the trade's
# budget raised beyond the bar, so that the realm's next year certainly
# discovers a land; keeps it as a colony ("found a colony") and sees the
# colony's first news a year later. Screenshots of every step are kept.
set -u
game="$1"
out="$2/colonies"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/colonies_inner.sh" "$game" "$out"
