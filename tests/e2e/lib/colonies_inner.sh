#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="colonies"

rm -f "$out"/*.png

# dark_pixels PICTURE RECT: pixels darker than 40 % grey in the rectangle
# (the letters are drawn smoothed).
dark_pixels() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 40% -negate -format "%[fx:round(mean*w*h)]" info:
}

# The Romans, a Christian realm: the lands of the western and northern seas
# and Katai lie open to their explorers, eight lands at better odds than
# the three of the south that a Moslem realm may find.
export KALVOR_SEED=28
start_game "$game" "$out" || exit 1

# The basic settings (162, 165): "General Extended Settings" (45, 232,
# 160 x 22) opens the extended settings, where "Many" of the inventions
# (the group at 269, 260, its third button at 8, 50) makes discoveries
# come at the best odds; "Back" (405, 352, 76 x 24) returns. With
# E2E_EVENTS=max every group is set to "Many".
click_again_for '^shown starteinstellungen ' 524 228 || fail "no basic settings"
if [ "${E2E_EVENTS:-}" = max ]; then
    event_frequencies_max || fail "the event frequencies could not be set to \"Many\""
    cp "$out/extended-settings-many.png" "$out/01_settings.png"
else
    click_for '^shown auswahl3 ' 287 408 || fail "no extended settings"
    read -r ax ay _ < <(window_place auswahl3)
    click_at $((ax + 297)) $((ay + 318))
    shot "$out/01_settings.png"
    click_for '^hidden auswahl3' $((ax + 443)) $((ay + 364)) || fail "\"Back\" did not close the extended settings"
fi
click_for '^shown nationtext ' 627 433 || fail "no nation story"
click_for '^started ' 390 468 || fail "the game did not start"
wait_for '^shown Hauptkarte2 ' || fail "no main map"
set_speed 0 || fail "the game could not be paused"

# The research window from the tool bar's seventh icon. Its trade row: the
# budget's value at (112, 80), the bar at (148, 79), 132 x 16, its thumb
# near the left end while the budget is small; dragged past the right end,
# 3000 gold a year go to the explorers.
click_for '^shown fortschritt ' 540 740 || fail "no research window"
read -r rx ry _ < <(window_place fortschritt)
value="32x13+$((rx + 112))+$((ry + 80))"
shot "$out/02_research.png"
drag_along $((rx + 170)) $((ry + 87)) $((rx + 230)) $((ry + 87)) $((rx + 279)) $((ry + 87)) ||
    fail "the trade budget could not be dragged"
wait_until 10 shows_change "$out/03_trade.png" "$value" "$out/02_research.png" || fail "the trade budget did not change"
click_for '^hidden fortschritt' $((rx + 150)) $((ry + 8)) 3 || fail "the research window stayed"

# The year's research draws the discoveries: with the trade's points at
# their top and inventions coming often, a land about every other year.
# The options window stays up while the game runs (the event windows
# open where its title is).
set_speed 3 open || fail "the game could not run fast"
wait_for '^shown entdeckung ' 180 || fail "no land discovered"
set_speed 0 || fail "the game could not be paused"
read -r ex ey ew eh < <(window_place entdeckung)
shot "$out/04_discovery.png"
text="$((ew - 24))x96+$((ex + 10))+$((ey + 6))"
dark=$(dark_pixels "$out/04_discovery.png" "$text")
[ "${dark:-0}" -gt 200 ] || fail "the discovery shows no text ($dark dark pixels)"
# "found a colony", the radio button at (12, 114), 150 x 17.
click_for '^hidden entdeckung' $((ex + 24)) $((ey + 122)) || fail "founding did not close the discovery"
shot "$out/05_founded.png"

# A year later the colony's first expedition sets out: the colony news
# tells of it with the number of its settlers.
set_speed 3 open || fail "the game could not run fast"
wait_for '^shown kolonie ' 60 || fail "no colony news"
set_speed 0 || fail "the game could not be paused"
read -r kx ky kw kh < <(window_place kolonie)
# Windows that came up after the news lie over it: a click on a corner of
# the news that none of them covers brings it to the front (while the game
# stands still no other window comes up).
covered() {
    local name x y w h
    for name in $(sed -n "/^shown kolonie /,\$p" "$GAME_LOG" | grep '^shown ' | cut -d' ' -f2 | sort -u); do
        [ "$name" = kolonie ] && continue
        is_shown "$name" || continue
        read -r x y w h < <(window_place "$name")
        [ "$1" -ge "$x" ] && [ "$1" -lt $((x + w)) ] && [ "$2" -ge "$y" ] && [ "$2" -lt $((y + h)) ] && return 0
    done
    return 1
}
front=""
for corner in "$((kx + kw - 8)) $((ky + kh - 8))" "$((kx + 8)) $((ky + kh - 8))" \
    "$((kx + kw - 8)) $((ky + 8))" "$((kx + 8)) $((ky + 8))"; do
    # shellcheck disable=SC2086
    if ! covered $corner; then
        front="$corner"
        break
    fi
done
[ -n "$front" ] || fail "other windows cover every corner of the colony news"
# shellcheck disable=SC2086
click_at $front
shot "$out/06_colony_news.png"
headline="240x14+$((kx + 14))+$((ky + 10))"
lines="340x46+$((kx + 14))+$((ky + 34))"
settlers="150x14+$((kx + 14))+$((ky + 92))"
for part in headline lines settlers; do
    dark=$(dark_pixels "$out/06_colony_news.png" "${!part}")
    [ "${dark:-0}" -gt 20 ] || fail "the colony news shows no $part ($dark dark pixels)"
done
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "colonies: a land discovered and founded, the colony's news a year later"
exit 0
