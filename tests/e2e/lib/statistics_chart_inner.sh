#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="statistics chart"

# The statistics window at (120, 40), 243 x 334; its chart is its top 200
# rows. The axes and the years are grey (96, 96, 96), the decade lines
# light grey (224, 224, 224); people black, gold red, prosperity blue.
chart="243x200+120+40"
axes() { pixels_of "$1" "$chart" "rgb(96,96,96)"; }
decades() { pixels_of "$1" "$chart" "rgb(224,224,224)"; }
lines() {
    echo $(($(pixels_of "$1" "$chart" "rgb(0,0,0)") + $(pixels_of "$1" "$chart" "rgb(255,0,0)") + \
        $(pixels_of "$1" "$chart" "rgb(0,0,255)")))
}

rm -f "$out"/*.png

export KALVOR_SEED=4
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"

# The money window, laid out at (170, 0), opens below the date box (28
# pixels high at the top of the screen).
click_for '^shown geld ' 40 740 || fail "no money window"
read -r gx gy _ < <(window_place geld)
[ "$gy" -ge 28 ] || fail "the money window opened under the date box, at $gx, $gy"
shot "$out/01-money.png"
click_for '^hidden geld' $((gx + 20)) $((gy + 20)) 3 || fail "the money window stayed"

# Tax collectors to the most the realm allows, so that from its next year
# on the realm knows its figures and the statistics record them: the
# administration window (180, 28) has their bar at (216, 64), 193 x 16.
click_for '^shown verwaltung 180 28 ' 178 740 || fail "no administration window"
clear_shot "$out/02-administration.png" || fail "no picture of the administration window"
drag 449 100 700 100 700 100
clerks() { shows_change "$out/03-administration-clerks.png" "60x13+332+92" "$out/02-administration.png"; }
wait_until 10 clerks || fail "the tax collectors did not change"
click_for '^hidden verwaltung' 200 48 3 || fail "the administration window stayed"

# Three years at triple speed.
set_speed 3 || fail "the game did not speed up"
wait_for '^month 1 703$' 240 || fail "no third year"
set_speed 0 || fail "the game could not be paused again"

# The chart comes within two seconds of the window's showing: its axes
# (the left edge and the foot, 200 + 243 pixels less what the lines cover,
# and the years written) and the lines of three years.
click_for '^shown statistik 120 40 ' 930 740 || fail "no statistics window"
drawn() { clear_shot "$1" && [ "$(axes "$1")" -gt 400 ] && [ "$(lines "$1")" -ge 10 ]; }
wait_until 10 drawn "$out/04-chart-4-months.png" ||
    fail "no chart with axes ($(axes "$out/04-chart-4-months.png") axis pixels) and lines ($(lines "$out/04-chart-4-months.png") pixels)"
convert "$out/04-chart-4-months.png" -crop 243x334+120+40 +repage "$out/chart-4-months.png"
four_axes=$(axes "$out/04-chart-4-months.png")
four_lines=$(lines "$out/04-chart-4-months.png")
four_decades=$(decades "$out/04-chart-4-months.png")

# "8 Months" (at 84, 272 on the window): a decade every 15 pixels instead
# of 30, and the lines drawn into half as many columns.
click_at 210 320
rescaled() {
    clear_shot "$out/05-chart-8-months.png" &&
        [ "$(decades "$out/05-chart-8-months.png")" -gt $((four_decades * 3 / 2)) ]
}
wait_until 10 rescaled "$out/05-chart-8-months.png" ||
    fail "the scale did not change the chart ($four_decades decade pixels, then $(decades "$out/05-chart-8-months.png"))"
convert "$out/05-chart-8-months.png" -crop 243x334+120+40 +repage "$out/chart-8-months.png"
eight_lines=$(lines "$out/05-chart-8-months.png")
[ "$eight_lines" -gt 0 ] && [ "$eight_lines" -lt "$four_lines" ] ||
    fail "the lines did not shrink to the coarser scale ($four_lines pixels, then $eight_lines)"

# A click on the main map beside the window: the map answers (with the
# square's or an army's window at 100, 100), and the statistics window
# stays in front of the map, its top above those windows unchanged (both
# pictures without a window that came or went as they were taken).
move_to 900 600
clear_shot "$out/06-before-map-click.png" || fail "no clear picture before the map click"
E2E_AIM=Hauptkarte2 click_for '^shown (terraindisplay|armeedisplay) ' 800 400 || fail "the map did not take the click"
move_to 900 600
clear_shot "$out/07-after-map-click.png" || fail "no clear picture after the map click"
is_shown statistik || fail "the map click hid the statistics window"
[ "$(differing "$out/06-before-map-click.png" "$out/07-after-map-click.png" "243x58+120+41")" -eq 0 ] ||
    fail "the statistics window went behind the map"
[ "$(axes "$out/07-after-map-click.png")" -gt 0 ] || fail "no chart after the map click"

kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "statistics chart: $four_axes axis pixels and $four_lines line pixels after three years, $eight_lines at eight months; the window stayed in front of the map"
