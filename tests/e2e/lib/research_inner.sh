#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="research"

rm -f "$out"/*.png

export KALVOR_SEED=11
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
set_speed 0 || fail "the game could not be paused"

# The research window from the tool bar's seventh icon. Its warfare row:
# the budget's value at (112, 60), the bar at (148, 59), 132 x 16, its
# thumb near the left end while the budget is small.
click_for '^shown fortschritt ' 540 740 || fail "no research window"
read -r rx ry _ < <(window_place fortschritt)
value="32x13+$((rx + 112))+$((ry + 60))"
clear_shot "$out/01_research.png" || fail "no clear picture of the research window"
# Pressed on the thumb, moved along the bar past its right end and let go
# there, all in the game window's coordinates.
drag_along $((rx + 172)) $((ry + 67)) $((rx + 230)) $((ry + 67)) $((rx + 279)) $((ry + 67)) ||
    fail "the warfare budget's thumb could not be dragged"
wait_until 10 shows_change "$out/02_budget.png" "$value" "$out/01_research.png" || fail "the warfare budget did not change"
click_for '^hidden fortschritt' $((rx + 150)) $((ry + 8)) 3 || fail "the research window stayed"

# With 3000 gold a year for warfare several military inventions are drawn
# at even odds: the first years bring one, and its window opens on its
# next tick (every 15.5 s at triple speed) after the realm's year began;
# the next year (20 s after) lets it lapse. The options window stays up
# while the game runs, so that the pause is one drag of its speed bar.
# (It may come while the speed is set.)
from=$(log_lines)
set_speed 3 open || fail "the game could not run fast"
wait_since "$from" '^shown invention ' 240 || fail "no invention announced"
set_speed 0 || fail "the game could not be paused"
still_shown invention "$from"
read -r ix iy iw ih < <(window_place invention)
shot "$out/03_invention.png"
# The title and the lines of text stand on the window's parchment: its
# text rows hold dark pixels.
text="$((iw - 32))x100+$((ix + 16))+$((iy + 14))"
# The letters are drawn smoothed: count every pixel darker than 40 % grey.
dark=$(convert "$out/03_invention.png" -crop "$text" +repage -colorspace Gray -threshold 40% -negate \
    -format "%[fx:round(mean*w*h)]" info:)
[ "${dark:-0}" -gt 50 ] || fail "the announcement shows no text ($dark dark pixels)"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "research: budget moved, invention announced"
exit 0
