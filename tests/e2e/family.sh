#!/usr/bin/env bash
# Loads, in the real program under a virtual X display, a saved game in
# which a foreign sovereign's marriage offer is due (kalvor-walk-saves,
# tools/walk_saves/, writes it beside the game): sees the offer with the ruler's son and
# daughter to choose from, looks at the family in the persons window,
# chooses the first relative and confirms the wedding, and sees the spouse
# in the persons window. Screenshots of every step are kept.
set -u
game="$1"
out="$2/family"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/family_inner.sh" "$game" "$out"
