#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

fail() {
    echo "help window: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    exit 1
}

shot() {
    import -window "$GAME_WID" "$1"
}

double_click_at() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2"
    sleep 0.2
    xdotool click --repeat 2 --delay 80 1
    sleep 0.5
}

# Number of pixels that differ between the same rectangle of two screenshots.
differing() {
    compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Number of dark (text) pixels in a rectangle of a screenshot.
dark_pixels() {
    convert "$1" -crop "$2" +repage -colorspace gray -threshold 30% -negate \
        -format "%[fx:round(mean*w*h)]" info:
}

start_game "$game" "$out" || exit 1

# The help index from the basic settings window ("Index Of Help" at 101, 190
# in the window at 162, 165): the first page, then the other page, then
# "MULTIPLAYER-MODE" (second page, first column, 14th entry at 5, 240).
click_at 524 228
shot "$out/settings.png"
click_at $((162 + 130)) $((165 + 200))
shot "$out/index_first_page.png"
changed=$(differing "$out/settings.png" "$out/index_first_page.png" "780x560+10+30")
[ "$changed" -gt 20000 ] || fail "no help index ($changed)"
text=$(dark_pixels "$out/index_first_page.png" "790x540+5+34")
[ "$text" -gt 3000 ] || fail "the index lists nothing ($text)"
click_at $((416 + 40)) $((5 + 10))
shot "$out/index_second_page.png"
changed=$(differing "$out/index_first_page.png" "$out/index_second_page.png" "790x540+5+34")
[ "$changed" -gt 2000 ] || fail "\"Other Page\" changed nothing ($changed)"
click_at $((5 + 30)) $((240 + 6))
shot "$out/index_entry.png"
convert "$out/index_entry.png" -crop 560x410+154+100 +repage "$out/index_entry_help.png"
changed=$(differing "$out/index_second_page.png" "$out/index_entry.png" "560x410+154+100")
[ "$changed" -gt 20000 ] || fail "the index entry opened no help ($changed)"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
start_game "$game" "$out" || exit 1

# First-choice menu: "Singleplayer"; basic settings: "Start The Game";
# the nation story: "Close" starts the game.
click_at 524 228
click_at 627 433
sleep 0.5
click_at 390 468
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the start"
shot "$out/game.png"

# The date window stands at the top of the map (458, 0 at 1024 x 768).
before="$out/game.png"
double_click_at 470 8
shot "$out/help_date.png"
# The help window (154, 100): 290 x 218 for "DATE AND GAMESPEED".
convert "$out/help_date.png" -crop 290x218+154+100 +repage "$out/help_date_window.png"
changed=$(differing "$before" "$out/help_date.png" "290x218+154+100")
[ "$changed" -gt 5000 ] || fail "no help window after the date window's double click ($changed)"
text=$(dark_pixels "$out/help_date.png" "250x120+170+118")
[ "$text" -gt 200 ] || fail "the date help shows no text ($text)"

# Its link line "GAME" (line 11, at 16, 168 in the window) leads to the
# two-column topic of the game menu, 560 x 410.
click_at $((154 + 24)) $((100 + 174))
shot "$out/help_link.png"
convert "$out/help_link.png" -crop 560x410+154+100 +repage "$out/help_link_window.png"
changed=$(differing "$out/help_date.png" "$out/help_link.png" "260x300+450+110")
[ "$changed" -gt 5000 ] || fail "the link did not open the two-column topic ($changed)"

# Right click hides the help; the whole-map icon of the tool bar opens the
# mini map (460, 11), and a double click on it shows the whole map's topic.
click_at 300 200 3
click_at 865 740
sleep 1
shot "$out/minimap.png"
double_click_at 620 150
shot "$out/help_minimap.png"
convert "$out/help_minimap.png" -crop 560x410+154+100 +repage "$out/help_minimap_window.png"
changed=$(differing "$out/minimap.png" "$out/help_minimap.png" "560x410+154+100")
[ "$changed" -gt 5000 ] || fail "no help window after the mini map's double click ($changed)"

kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
exit 0
