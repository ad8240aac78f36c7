#!/usr/bin/env bash
# The walks' own guard of their pictures (clear_shot in lib/common.sh), in
# the real program under a virtual X display: first how it reads the log
# (which lines spoil a picture), then in a loaded game whose advice comes
# every 20 s while it stands still, a picture in which the advice came up
# after the guard had looked for such windows is taken again without it,
# and so is one in which the walk's own advice window went meanwhile; a
# picture that such a window spoils every time fails the guard, named.
# Keeps screenshots in the output folder.
set -u
game="$1"
out="$2/shot_guard"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/shot_guard_inner.sh" "$game" "$out"
