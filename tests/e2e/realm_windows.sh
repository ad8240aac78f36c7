#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# and makes one decision in each of the realm's windows opened from the
# tool bar: takes a credit, raises the soldiers' pay, grants repressive
# justice, hides the gold line of the statistics, and looks at the people.
# Each window shows the decision at once; a game year later the realm has
# drawn new credit offers and every decision still stands. Screenshots of
# every step are kept.
set -u
game="$1"
out="$2/realm_windows"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/lib/realm_windows_inner.sh" "$game" "$out"
