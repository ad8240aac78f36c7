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
# The discovery lapses at the year's end: it is answered at once while
# the game runs on (pausing steps the speed down through a month or more
# on a busy machine, and so would hiding every window that came up by
# itself); the guard of the click hides those over its spot.
read -r ex ey ew eh < <(window_place entdeckung)
shot "$out/04_discovery.png"
text="$((ew - 24))x96+$((ex + 10))+$((ey + 6))"
dark=$(dark_pixels "$out/04_discovery.png" "$text")
[ "${dark:-0}" -gt 200 ] || fail "the discovery shows no text ($dark dark pixels)"
# "found a colony", the radio button at (12, 114), 150 x 17.
E2E_AIM=entdeckung click_for '^hidden entdeckung' $((ex + 24)) $((ey + 122)) || fail "founding did not close the discovery"
shot "$out/05_founded.png"

# A year later the colony's first expedition sets out: the colony news
# tells of it. It too is looked at while the game runs on, the windows
# over it hidden first.
set_speed 3 open || fail "the game could not run fast"
wait_for '^shown kolonie ' 60 || fail "no colony news"
read -r kx ky kw kh < <(window_place kolonie)
# Its text (from 14, 10 to 354, 80) seen in front: the guard hides only
# the windows that came up by themselves over the text's corners (hiding
# every such window would take months, and the news lapses).
news_in_front() {
    local corner
    for corner in "$((kx + 14)) $((ky + 10))" "$((kx + 354)) $((ky + 10))" \
        "$((kx + 14)) $((ky + 80))" "$((kx + 354)) $((ky + 80))"; do
        # shellcheck disable=SC2086
        clear_spot $corner || return 1
        # shellcheck disable=SC2086
        in_front kolonie $corner || return 1
    done
    shot "$out/06_colony_news.png"
}
wait_until 30 news_in_front || fail "the colony news could not be seen in front"
headline="240x14+$((kx + 14))+$((ky + 10))"
lines="340x46+$((kx + 14))+$((ky + 34))"
# The news is of the colonists' ships (with the number of settlers) or of
# their end: the headline and the lines stand in either.
for part in headline lines; do
    dark=$(dark_pixels "$out/06_colony_news.png" "${!part}")
    [ "${dark:-0}" -gt 20 ] || fail "the colony news shows no $part ($dark dark pixels)"
done
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "colonies: a land discovered and founded, the colony's news a year later"
exit 0
