#!/usr/bin/env bash
# Starts the real game under a virtual X display, looks at the first-choice
# menu, clicks "Quit" as a person would and expects a clean exit.
set -u
game="$1"
out="$2/quit_from_menu"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/quit_from_menu_inner.sh" "$game" "$out"
