#!/usr/bin/env bash
# Loads, in the real program under a virtual X display, a saved realm and
# looks at the ruler's family in the persons window; then loads the same
# realm where a hostile nation's assassins strike at once
# (kalvor-walk-saves, tools/walk_saves/, writes both games beside the
# game): sees the window of the deed that names the murdered father and the
# family without him in the persons window. Screenshots of every step are
# kept.
set -u
game="$1"
out="$2/agents"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/agents_inner.sh" "$game" "$out"
