#!/usr/bin/env bash
# Loads in the real program, under a virtual X display, a game whose
# rebellious army's talk is due (written by kalvor-walk-saves beside the
# program, tools/walk_saves/): the talk opens on its
# introduction page, turns to the negotiator page, the player sends his
# orator, the outcome is reported and the window closes. Then a game whose
# merchant's talk is due: the player chooses the merchant's good and the
# amounts in its boxes, saves, changes an amount and loads, and the talk
# shows the goods and amounts saved. Screenshots of every step are kept.
set -u
game="$1"
out="$2/negotiation"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/negotiation_inner.sh" "$game" "$out"
