#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display
# and makes one decision in each of the realm's windows opened from the
# tool bar: takes a credit (the gold comes at once), raises the soldiers'
# pay, grants repressive justice (the balance shows its fines and costs),
# and looks at the people; with more tax collectors hired, a game year
# later the realm has drawn new credit offers, knows its own figures and
# every choice stands. Then it hides the gold line of the statistics, and
# another year later the chart has grown without it. Screenshots of every
# step are kept.
set -u
game="$1"
out="$2/realm_windows"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/realm_windows_inner.sh" "$game" "$out"
