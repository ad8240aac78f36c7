#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="toolkit"

window_size() {
    xdotool getwindowgeometry "$GAME_WID" | sed -n 's/.*Geometry: //p'
}

# --- 1. The chosen screen size ------------------------------------------------

start_game "$game" "$out" 1280 || exit 1
# "Singleplayer": the menu at (400, 200), the button at (16, 16), 217 x 25.
click_again_for '^shown starteinstellungen ' 524 228 || fail "no basic settings"
# Basic settings at (162, 165): the caption "1280x1024" beside its radio
# button (the label at 63, 170) chooses that size.
click_at 245 341
shot "$out/settings-1280.png"
# "Start The Game" at (400, 257) on the settings; "Close" of the nation
# story at (98, 72) + (244, 384).
click_for '^shown nationtext ' 627 433 || fail "no nation story"
click_for '^started ' 390 468 || fail "the game did not start"
[ "$LOG_LINE" = "started 1280x1024" ] || fail "the game started as \"$LOG_LINE\", not at 1280 x 1024"
wait_for '^shown Hauptkarte2 ' || fail "no main map at 1280 x 1024"
size=$(window_size)
shot "$out/game-1280.png"
[ "$size" = "1280x1024" ] || fail "the window is $size, not 1280x1024"
shot_size=$(identify -format "%wx%h" "$out/game-1280.png")
[ "$shot_size" = "1280x1024" ] || fail "the window's picture is $shot_size"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null

# --- 2. The mini map's region list ------------------------------------------------

start_game "$game" "$out" 1024 || exit 1
begin_game || fail "the game did not start at 1024 x 768"
[ "$(window_size)" = "1024x768" ] || fail "the default screen is $(window_size)"
# The game stands still while the test looks: no contact moves the view.
set_speed 0 || fail "the game could not be paused"

# The whole-map icon of the tool bar (844, 713) shows the mini map at (460,
# 28), below the date box.
click_for '^shown kleinkarte 460 28 ' 865 740 || fail "no mini map"
move_to 900 600
clear_shot "$out/minimap-before.png" || fail "no clear picture of the mini map"
# The region list "Region" at (168, 288) on the mini map: open it. The
# list drops down four lines below the box (from y 337, 13 pixels a line,
# a scroll bar at its right); the wheel scrolls it to its end.
click_at 696 326
wheel_at 680 357 40 || fail "the region list could not be scrolled"
shot "$out/region-list-end.png"
# The fourth line shown is now the 100th region.
click_for '^view ' 680 383 || fail "choosing the 100th region did not move the view"
move_to 900 600
moved=none frame=none
region_100() {
    clear_shot "$out/minimap-region-100.png" || return 1
    moved=$(differing "$out/minimap-before.png" "$out/minimap-region-100.png" "1024x400+0+400")
    frame=$(differing "$out/minimap-before.png" "$out/minimap-region-100.png" "332x232+460+28")
    [ "$moved" -gt 10000 ] && [ "$frame" -gt 20 ]
}
wait_until 30 region_100 ||
    fail "the main map ($moved pixels changed) or the mini map's frame ($frame pixels changed) did not move to the 100th region"
# Right click hides the mini map.
click_for '^hidden kleinkarte' 600 77 3 || fail "the mini map stays"

# --- 3. A window dragged off the screen stays in reach -----------------------------

# The options icon of the tool bar (971, 713) shows the options window at
# (251, 128), 286 x 216, "Quit Game" at (40, 56) on it, 97 x 25.
click_for '^shown optionen 251 128 ' 992 740 || fail "no options window"
shot "$out/options-open.png"
# Press on its picture near the bottom left and release far beyond the
# screen's top left corner (the window stands at 128, 128 on the screen).
mark
drag 259 328 10 10 0 0
wait_for '^moved optionen ' || fail "the drag did not move the options window"
# Released at (-128, -128) of the game's screen, 387 pixels left of and 456
# above the press: the window would stand at (-136, -328); its top edge
# stays on the desktop.
[ "$LOG_LINE" = "moved optionen -136 0 286 216" ] || fail "the dragged window lies at \"$LOG_LINE\""
shot "$out/options-dragged-off.png"
# The window's top edge stayed on the desktop and a strip of it shows at
# the left; "Quit Game" lies off the desktop now. Drag the strip back.
mark
drag 20 150 300 300 $((128 + 420)) $((128 + 400))
wait_for '^moved optionen ' || fail "the drag did not bring the options window back"
[ "$LOG_LINE" = "moved optionen 264 250 286 216" ] || fail "the window dragged back lies at \"$LOG_LINE\""
shot "$out/options-dragged-back.png"
# The window moved by (400, 250) from its strip: "Quit Game" stands at
# (264 + 40, 250 + 56).
click_at $((264 + 88)) $((250 + 68))
wait_exit
status=$?
[ "$status" -eq 0 ] || fail "the game did not end by \"Quit Game\" (status $status)"
echo "toolkit: 1280 x 1024 window; region 100 chosen ($moved pixels of map moved); options window back in reach and quit"
