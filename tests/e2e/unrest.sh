#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# and saves it; then loads it twice with a travelling merchant's offer and
# a civil war waiting: accepts the merchant's offer and sees the stocks
# change in the money window; answers the civil war with the temporary
# exile and sees the report of the ruler's departure. Screenshots of every
# step are kept.
set -u
game="$1"
out="$2/unrest"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/unrest_inner.sh" "$game" "$out"
