#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="help window"

# Number of dark (text) pixels in a rectangle of a screenshot.
dark_pixels() {
    convert "$1" -crop "$2" +repage -colorspace gray -threshold 30% -negate \
        -format "%[fx:round(mean*w*h)]" info:
}

# shows PICTURE BEFORE RECT MIN: takes the picture until it differs from
# BEFORE in more than MIN pixels of the rectangle (CHANGED holds the count).
# Both pictures go through the guard of clear_shot.
CHANGED=none
shows() {
    clear_shot "$1" || return 1
    CHANGED=$(differing "$2" "$1" "$3")
    [ "$CHANGED" -gt "$4" ]
}

start_game "$game" "$out" index || exit 1

# The help index from the basic settings window ("Index Of Help" at 101, 190
# in the window at 162, 165): the first page, then the other page, then
# "MULTIPLAYER-MODE" (second page, first column, 14th entry at 5, 240).
click_again_for '^shown starteinstellungen ' 524 228 || fail "no basic settings"
clear_shot "$out/settings.png" || fail "no clear picture of the basic settings"
click_for '^shown help2 ' $((162 + 130)) $((165 + 200)) || fail "no help index"
wait_until 30 shows "$out/index_first_page.png" "$out/settings.png" "780x560+10+30" 20000 ||
    fail "no help index ($CHANGED)"
text=$(dark_pixels "$out/index_first_page.png" "790x540+5+34")
[ "$text" -gt 3000 ] || fail "the index lists nothing ($text)"
click_at $((416 + 40)) $((5 + 10))
wait_until 30 shows "$out/index_second_page.png" "$out/index_first_page.png" "790x540+5+34" 2000 ||
    fail "\"Other Page\" changed nothing ($CHANGED)"
click_for '^shown help ' $((5 + 30)) $((240 + 6)) || fail "the index entry opened no help"
wait_until 30 shows "$out/index_entry.png" "$out/index_second_page.png" "560x410+154+100" 20000 ||
    fail "the index entry's help shows nothing ($CHANGED)"
convert "$out/index_entry.png" -crop 560x410+154+100 +repage "$out/index_entry_help.png"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null

start_game "$game" "$out" game || exit 1
begin_game || fail "the game did not start"
# The game stands still: the date window keeps its place and nothing comes
# up over the help.
set_speed 0 || fail "the game could not be paused"
move_to 700 500
clear_shot "$out/game.png" || fail "no clear picture of the game"

# The date window stands at the top of the map (458, 0 at 1024 x 768).
mark
double_click_at 470 8
wait_for '^shown help ' || fail "no help window after the date window's double click"
# The help window (154, 100): 290 x 218 for "DATE AND GAMESPEED".
wait_until 30 shows "$out/help_date.png" "$out/game.png" "290x218+154+100" 5000 ||
    fail "the date help shows nothing ($CHANGED)"
convert "$out/help_date.png" -crop 290x218+154+100 +repage "$out/help_date_window.png"
text=$(dark_pixels "$out/help_date.png" "250x120+170+118")
[ "$text" -gt 200 ] || fail "the date help shows no text ($text)"

# Its link line "GAME" (line 11, at 16, 168 in the window) leads to the
# two-column topic of the game menu, 560 x 410.
click_at $((154 + 24)) $((100 + 174))
wait_until 30 shows "$out/help_link.png" "$out/help_date.png" "260x300+450+110" 5000 ||
    fail "the link did not open the two-column topic ($CHANGED)"
convert "$out/help_link.png" -crop 560x410+154+100 +repage "$out/help_link_window.png"

# Right click hides the help; the whole-map icon of the tool bar opens the
# mini map (460, 11), and a double click on it shows the whole map's topic.
click_for '^hidden help' 300 200 3 || fail "the help stays after a right click"
click_for '^shown kleinkarte ' 865 740 || fail "no mini map"
move_to 700 500
clear_shot "$out/minimap.png" || fail "no clear picture of the mini map"
mark
double_click_at 620 150
wait_for '^shown help ' || fail "no help window after the mini map's double click"
wait_until 30 shows "$out/help_minimap.png" "$out/minimap.png" "560x410+154+100" 5000 ||
    fail "the mini map's help shows nothing ($CHANGED)"
convert "$out/help_minimap.png" -crop 560x410+154+100 +repage "$out/help_minimap_window.png"

kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
exit 0
