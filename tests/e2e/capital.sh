#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display,
# clicks the own capital on the main map, orders a theatre from the building
# bar onto a free square of the city and sees its site in the drawing, then
# raises an army on the military page and sees it stand on the capital's
# tile of the map, presses the army and a square a few tiles away and sees
# it walk there at triple speed, and last chooses the road in the
# infrastructure window, drags out of the capital to build a road that leads
# into the town (which does not open the capital's window), and drops the
# road's symbol onto the map, which ends the choice and its marks. Keeps screenshots of every step in the output folder.
set -u
game="$1"
out="$2/capital"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/capital_inner.sh" "$game" "$out"
