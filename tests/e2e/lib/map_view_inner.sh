#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

fail() {
    echo "map view: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    exit 1
}

# Number of differing pixels between the same rectangle of two screenshots.
differing() {
    compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Number of pure red pixels in a rectangle of a screenshot.
red_pixels() {
    convert "$1" -crop "$2" +repage -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" \
        -format "%[fx:round(mean*w*h)]" info:
}

# The game's window alone, so that pictures are in the game's coordinates.
shot() {
    import -window "$GAME_WID" "$1"
}

# Moves the pointer without clicking.
move_to() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2"
}

start_game "$game" "$out" || exit 1

# First-choice menu (400, 200): "Singleplayer" at (16, 16), 217 x 25.
click_at 524 228
# Basic settings (162, 165), default screen 1024 x 768: "Start The Game".
click_at 627 433
sleep 0.5
# Nation story (98, 72): "Close" starts the game.
click_at 390 468
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the start"

# The main map fills the screen above the tool bar (1024 x 713 at 0, 0).
map_area="1024x700+0+13"
move_to 500 400
sleep 0.5
shot "$out/start.png"
convert "$out/start.png" -crop 1024x713+0+0 +repage "$out/main_map_start.png"
colours=$(convert "$out/main_map_start.png" -crop "$map_area" +repage -format "%k" info:)
[ "$colours" -gt 16 ] || fail "the main map shows only $colours colours at the start"

# Rest the pointer at the right edge: the view scrolls.
move_to 1010 300
sleep 1.5
move_to 500 400
sleep 0.5
shot "$out/scrolled.png"
convert "$out/scrolled.png" -crop 1024x713+0+0 +repage "$out/main_map_scrolled.png"
moved=$(differing "$out/start.png" "$out/scrolled.png" "$map_area")
[ "$moved" -gt 10000 ] || fail "the main map did not scroll ($moved pixels changed)"

# The whole-map icon of the tool bar (at 844, 713; 43 x 54) shows the mini
# map at (460, 11) with the red frame of the main map's view.
click_at 865 740
sleep 1
shot "$out/minimap.png"
convert "$out/minimap.png" -crop 332x386+460+11 +repage "$out/minimap_window.png"
red=$(red_pixels "$out/minimap.png" "332x232+460+11")
[ "$red" -gt 40 ] || fail "the mini map shows no view frame ($red red pixels)"

# A click into the mini map moves the main map there, and the frame with it.
before_click="$out/minimap.png"
click_at $((460 + 60)) $((11 + 60))
sleep 1
shot "$out/minimap_clicked.png"
convert "$out/minimap_clicked.png" -crop 332x386+460+11 +repage "$out/minimap_window_clicked.png"
convert "$out/minimap_clicked.png" -crop 1024x713+0+0 +repage "$out/main_map_clicked.png"
near=$(red_pixels "$out/minimap_clicked.png" "60x60+$((460 + 30))+$((11 + 30))")
[ "$near" -gt 20 ] || fail "the frame did not follow the click ($near red pixels near it)"
jumped=$(differing "$before_click" "$out/minimap_clicked.png" "1024x400+0+400")
[ "$jumped" -gt 10000 ] || fail "the main map did not move to the clicked place ($jumped pixels changed)"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "map view: started, scrolled ($moved pixels), mini map frame ($red red pixels), jumped ($jumped pixels)"
