#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

fail() {
    echo "toolkit: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    cat "$GAME_ERR" >&2
    exit 1
}

differing() {
    compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

shot() {
    import -window "$GAME_WID" "$1"
}

window_size() {
    xdotool getwindowgeometry "$GAME_WID" | sed -n 's/.*Geometry: //p'
}

# Press at one point, release at another (window coordinates; the release
# may lie outside the window).
drag() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    xdotool mousemove --window "$GAME_WID" "$3" "$4"
    sleep 0.2
    xdotool mousemove "$5" "$6"
    sleep 0.3
    xdotool mouseup 1
    sleep 0.5
}

# --- 1. The chosen screen size ------------------------------------------------

start_game "$game" "$out" || exit 1
# "Singleplayer": the menu at (400, 200), the button at (16, 16), 217 x 25.
click_at 524 228
# Basic settings at (162, 165): the caption "1280x1024" beside its radio
# button (the label at 63, 170) chooses that size.
click_at 245 341
shot "$out/settings-1280.png"
# "Start The Game" at (400, 257) on the settings; "Close" of the nation
# story at (98, 72) + (244, 384).
click_at 627 433
click_at 390 468
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while starting at 1280 x 1024"
size=$(window_size)
shot "$out/game-1280.png"
[ "$size" = "1280x1024" ] || fail "the window is $size, not 1280x1024"
shot_size=$(identify -format "%wx%h" "$out/game-1280.png")
[ "$shot_size" = "1280x1024" ] || fail "the window's picture is $shot_size"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null

# --- 2. The mini map's region list ------------------------------------------------

start_game "$game" "$out" || exit 1
click_at 524 228
click_at 627 433
click_at 390 468
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while starting at 1024 x 768"
[ "$(window_size)" = "1024x768" ] || fail "the default screen is $(window_size)"

# The whole-map icon of the tool bar (844, 713) shows the mini map at (460, 11).
click_at 865 740
sleep 1
shot "$out/minimap-before.png"
# The region list "Region" at (168, 288) on the mini map: open it.
click_at 696 309
shot "$out/region-list-open.png"
# The list drops down four lines below the box (from y 320, 13 pixels a
# line, a scroll bar at its right); the wheel scrolls it to its end.
xdotool mousemove --window "$GAME_WID" 680 340
for _ in $(seq 1 40); do
    xdotool click 5
done
sleep 0.5
shot "$out/region-list-end.png"
# The fourth line shown is now the 100th region.
click_at 680 366
sleep 1
shot "$out/minimap-region-100.png"
moved=$(differing "$out/minimap-before.png" "$out/minimap-region-100.png" "1024x400+0+400")
[ "$moved" -gt 10000 ] || fail "the main map did not move to the 100th region ($moved pixels changed)"
frame=$(differing "$out/minimap-before.png" "$out/minimap-region-100.png" "332x232+460+11")
[ "$frame" -gt 20 ] || fail "the mini map's frame did not move ($frame pixels changed)"
# Right click hides the mini map.
click_at 600 60 3

# --- 3. A window dragged off the screen stays in reach -----------------------------

# The options icon of the tool bar (971, 713) shows the options window at
# (251, 128), 286 x 216, "Quit Game" at (40, 56) on it, 97 x 25.
click_at 992 740
sleep 0.5
shot "$out/options-open.png"
# Press on its picture near the bottom left and release far beyond the
# screen's top left corner (the window stands at 128, 128 on the screen).
drag 259 328 10 10 0 0
shot "$out/options-dragged-off.png"
# The window's top edge stayed on the desktop and a strip of it shows at
# the left; "Quit Game" lies off the desktop now. Drag the strip back.
drag 20 150 300 300 $((128 + 420)) $((128 + 400))
shot "$out/options-dragged-back.png"
# The window moved by (400, 250) from its strip at (-136, 0): "Quit Game"
# stands at (264 + 40, 250 + 56).
click_at $((264 + 88)) $((250 + 68))
wait_exit
status=$?
[ "$status" -eq 0 ] || fail "the game did not end by \"Quit Game\" (status $status)"
echo "toolkit: 1280 x 1024 window; region 100 chosen ($moved pixels of map moved); options window back in reach and quit"
