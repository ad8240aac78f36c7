#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# and works the foreign affairs as a player would: the diplomatic status of
# the Frank Realm, then the diplomacy window's menace towards the Franks and
# the declaration of war, the nations' answer, a sabotage mission in the
# agents window, and the status window again, whose relation now tells of
# the war. Keeps screenshots of every window on the way.
set -u
game="$1"
out="$2/diplomacy"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/diplomacy_inner.sh" "$game" "$out"
