#!/usr/bin/env bash
# Starts a single-player game in the real program under a virtual X display,
# hires tax collectors so that the realm knows its figures, and plays three
# years: the statistics window then draws the figures' lines over its axes
# and years, and the "8 Months" scale draws them anew. A click on the main
# map leaves the window in front of the map. The money window opens below
# the date box. Keeps screenshots of every step.
set -u
game="$1"
out="$2/statistics_chart"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/statistics_chart_inner.sh" "$game" "$out"
