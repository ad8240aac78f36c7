#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="colonies"

rm -f "$out"/*.png
# The game saves and loads in the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The lines of the saved game that the walk reads and sets: in the fixed
# layout the inventions' frequency (1: "Many") and the trade's research
# budget (tests/savegame/colonies_save_lines_test.cpp holds them); counted
# from the trailer's mark, the remaining wait of the discovery window's
# timer (tests/savegame/walk_clock_save_lines_test.cpp).
line_inventions=1745756
line_trade_budget=1745859
after_mark_entdeckung=76122
# line_at FILE LINE: the line's value, without its CR.
line_at() { sed -n "$2{p;q}" "$1" | tr -d '\r'; }

# text_in_front WINDOW PICTURE X0 Y0 X1 Y1: the window's text, from the
# first corner to the second, seen in front, and its picture taken. The
# windows that came up by themselves over the text are hidden first: the
# guard clears its corners, its middle and the middles of its edges, one
# of which every event window over the text covers (each is wider and
# taller than half the text). Such as the window of an invention the
# year before the load made: its tick comes after the load, and shows it
# empty, as the year the load begins has cleared its news.
text_in_front() {
    local name="$1" picture="$2" x y
    for x in "$3" $((($3 + $5) / 2)) "$5"; do
        for y in "$4" $((($4 + $6) / 2)) "$6"; do
            clear_spot "$x" "$y" || return 1
            in_front "$name" "$x" "$y" || return 1
        done
    done
    shot "$picture"
}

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
clear_shot "$out/02_research.png" || fail "no clear picture of the research window"
drag_along $((rx + 170)) $((ry + 87)) $((rx + 230)) $((ry + 87)) $((rx + 279)) $((ry + 87)) ||
    fail "the trade budget could not be dragged"
wait_until 10 shows_change "$out/03_trade.png" "$value" "$out/02_research.png" || fail "the trade budget did not change"
click_for '^hidden fortschritt' $((rx + 150)) $((ry + 8)) 3 || fail "the research window stayed"

# The game as the walk set it up, saved: its lines tell that the clicks
# took, inventions coming "Many" and the trade's budget at the bar's top.
save_game plain.sav || fail "the game could not be saved"
frequency=$(line_at plain.sav "$line_inventions")
[ "$frequency" = 1 ] || fail "the saved game's inventions frequency is \"$frequency\", not \"Many\" (1)"
budget=$(line_at plain.sav "$line_trade_budget")
[ "$budget" = 3000 ] || fail "the saved game's trade budget is \"$budget\", not the bar's top (3000)"

# The realm's year draws the discoveries: at the bar's top a land about
# one year in three, and one game in fifty goes eight years without. The
# saved game's trade budget is raised beyond the bar's reach (a budget
# the automatic administration may set): its 12800 points leave the
# draws of Iceland, the Faeroes and Katai nothing to miss while
# inventions come "Many", and the realm's next year discovers them
# whatever the generator draws. Loaded, the game runs at once, its
# realm's next year due at the next step of the yearly turn (within
# 0.42 s) and the discovery's window 1 s after the load: the discovery
# comes some 18 s before the year after would let it lapse (the test of
# the lines plays this game with draws of every kind).
cp plain.sav discovery.sav
set_line discovery.sav "$line_trade_budget" 16000
at_turn_step discovery.sav 0
runs_at_once discovery.sav "$after_mark_entdeckung" 1000 || fail "the discovery's game could not be made"
from=$(log_lines)
load_saved discovery.sav || fail "the discovery's game did not load"
wait_since "$from" '^shown entdeckung ' 60 || fail "no land discovered"
set_speed 0 || fail "the game could not be paused"
still_shown entdeckung "$from"
read -r ex ey ew eh < <(window_place entdeckung)
# Its text from (10, 6) to (ew - 15, 101).
wait_until 30 text_in_front entdeckung "$out/04_discovery.png" $((ex + 10)) $((ey + 6)) $((ex + ew - 15)) $((ey + 101)) ||
    fail "the discovery could not be seen in front"
text="$((ew - 24))x96+$((ex + 10))+$((ey + 6))"
dark=$(dark_pixels "$out/04_discovery.png" "$text")
[ "${dark:-0}" -gt 200 ] || fail "the discovery shows no text ($dark dark pixels)"
# "found a colony", the radio button at (12, 114), 150 x 17.
E2E_AIM=entdeckung click_for '^hidden entdeckung' $((ex + 24)) $((ey + 122)) || fail "founding did not close the discovery"
shot "$out/05_founded.png"

# The realm's next year sends the colony's first expedition out, and the
# colony news tells of it on its window's next tick (every 16 s at triple
# speed), which may come a few seconds before the year after lets it
# lapse. So the game as the founding left it is saved and loaded again to
# run at once, its realm's next year due at the next step of the yearly
# turn and the news' window 3 s after the load: the news comes some 17 s
# before it would lapse (common.sh, "Saved games made to order"; the
# window's wait, the line after the trailer's mark, is held by
# tests/savegame/walk_clock_save_lines_test.cpp).
after_mark_kolonie=76162
save_game founded.sav || fail "the founded colony's game could not be saved"
# The trade's budget the player set, so that the treasury pays it and not
# the raised one in the colony's year.
set_line founded.sav "$line_trade_budget" "$budget"
at_turn_step founded.sav 0
runs_at_once founded.sav "$after_mark_kolonie" 3000 || fail "the colony's game could not be made"
from=$(log_lines)
load_saved founded.sav || fail "the colony's game did not load"
wait_since "$from" '^shown kolonie ' 60 || fail "no colony news"
set_speed 0 || fail "the game could not be paused"
still_shown kolonie "$from"
read -r kx ky kw kh < <(window_place kolonie)
# Its text from (14, 10) to (354, 80).
wait_until 30 text_in_front kolonie "$out/06_colony_news.png" $((kx + 14)) $((ky + 10)) $((kx + 354)) $((ky + 80)) ||
    fail "the colony news could not be seen in front"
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
