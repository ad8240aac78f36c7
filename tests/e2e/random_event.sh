#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# and saves it; then loads it with an inheritance waiting for the
# random-event window: sees the window with its text and the treasury grow
# in the money window. Screenshots of every step are kept.
set -u
game="$1"
out="$2/random_event"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/random_event_inner.sh" "$game" "$out"
