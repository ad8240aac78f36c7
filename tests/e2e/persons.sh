#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# in a world where an adviser offers his service in the first year: sees
# the offer window, asks the informers about him and reads their report,
# enlists him, which hides both; then opens the persons window from the
# tool bar, sees him listed with his dismissal button and dismisses him.
# Screenshots of every step are kept.
set -u
game="$1"
out="$2/persons"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/persons_inner.sh" "$game" "$out"
