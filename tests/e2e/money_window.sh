#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display,
# opens the money window from the tool bar, lowers the tax rate to 0 with
# the tax bar's arrow and checks that the rate and the expected earnings shown
# change. Keeps screenshots of the window before and after.
set -u
game="$1"
out="$2/money_window"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/money_window_inner.sh" "$game" "$out"
