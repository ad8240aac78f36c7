#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="map view"

# Number of pure red pixels in a rectangle of a screenshot.
red_pixels() {
    convert "$1" -crop "$2" +repage -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" \
        -format "%[fx:round(mean*w*h)]" info:
}

start_game "$game" "$out" || exit 1
begin_game || fail "the game did not start"
# The game stands still while the test looks: no contact moves the view.
set_speed 0 || fail "the game could not be paused"

# The main map fills the screen above the tool bar (1024 x 713 at 0, 0).
map_area="1024x700+0+13"
move_to 500 400
colours=none moved=none red=none near=none jumped=none
drawn() {
    clear_shot "$out/start.png" || return 1
    colours=$(convert "$out/start.png" -crop "$map_area" +repage -format "%k" info:)
    [ "$colours" -gt 16 ]
}
wait_until 30 drawn || fail "the main map shows only $colours colours at the start"
convert "$out/start.png" -crop 1024x713+0+0 +repage "$out/main_map_start.png"

# Rest the pointer at the right edge: the view scrolls.
mark
move_to 1010 300
wait_for '^view ' || fail "the view did not scroll at the right edge"
move_to 500 400
scrolled() {
    clear_shot "$out/scrolled.png" || return 1
    moved=$(differing "$out/start.png" "$out/scrolled.png" "$map_area")
    [ "$moved" -gt 10000 ]
}
wait_until 30 scrolled || fail "the main map did not scroll ($moved pixels changed)"
convert "$out/scrolled.png" -crop 1024x713+0+0 +repage "$out/main_map_scrolled.png"

# The whole-map icon of the tool bar (at 844, 713; 43 x 54) shows the mini
# map at (460, 28), below the date box, with the red frame of the main
# map's view. A contact of an army before the pause may have brought the
# mini map up by itself (where it stands): it is hidden first, and the
# icon shows it anew.
hide_minimap || fail "the mini map that came up by itself stays"
click_for '^shown kleinkarte ' 865 740 || fail "no mini map"
[ "$(window_place kleinkarte | cut -d' ' -f1-2)" = "460 28" ] || fail "the mini map came up at $(window_place kleinkarte)"
framed() {
    clear_shot "$out/minimap.png" || return 1
    red=$(red_pixels "$out/minimap.png" "332x232+460+28")
    [ "$red" -gt 40 ]
}
wait_until 30 framed || fail "the mini map shows no view frame ($red red pixels)"
convert "$out/minimap.png" -crop 332x386+460+28 +repage "$out/minimap_window.png"

# A click into the mini map moves the main map there, and the frame with it.
click_for '^view ' $((460 + 60)) $((28 + 60)) || fail "the click into the mini map did not move the view"
move_to 500 400
followed() {
    clear_shot "$out/minimap_clicked.png" || return 1
    near=$(red_pixels "$out/minimap_clicked.png" "60x60+$((460 + 30))+$((28 + 30))")
    jumped=$(differing "$out/minimap.png" "$out/minimap_clicked.png" "1024x400+0+400")
    [ "$near" -gt 20 ] && [ "$jumped" -gt 10000 ]
}
wait_until 30 followed ||
    fail "the frame ($near red pixels near the click) or the main map ($jumped pixels changed) did not follow the click"
convert "$out/minimap_clicked.png" -crop 332x386+460+28 +repage "$out/minimap_window_clicked.png"
convert "$out/minimap_clicked.png" -crop 1024x713+0+0 +repage "$out/main_map_clicked.png"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "map view: started, scrolled ($moved pixels), mini map frame ($red red pixels), jumped ($jumped pixels)"
