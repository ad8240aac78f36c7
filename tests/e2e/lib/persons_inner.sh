#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="persons"

rm -f "$out"/*.png

# A world where Abu, an administrator, offers his service in the first year
# (on the default settings, which this world needs whatever E2E_EVENTS
# asks).
export KALVOR_SEED=31
start_game "$game" "$out" || exit 1
E2E_EVENTS=default begin_game || fail "the game did not begin"

# An offer window takes the offer a few seconds into the game. Its
# buttons: "Solicitation" at (14, 104), "Information" at (124, 104), each
# 100 x 22.
wait_for '^shown (minister[1-6]|ratgeber) ' || fail "no offer of service"
offer=$(grep -E '^shown (minister[1-6]|ratgeber) ' "$GAME_LOG" | tail -n 1 | awk '{print $2}')
read -r ox oy ow oh < <(window_place "$offer")
set_speed 0 || fail "the game could not be paused"
is_shown "$offer" || fail "the offer went away"
shot "$out/01_offer.png"
click_for '^shown information ' $((ox + 174)) $((oy + 115)) || fail "no informers' report"
shot "$out/02_report.png"
mark
click_at $((ox + 64)) $((oy + 115))
wait_for "^hidden ($offer|information)" || fail "enlisting hid nothing"
wait_for "^hidden ($offer|information)" || fail "enlisting did not hide both windows"
shot "$out/03_enlisted.png"

# The persons window from the tool bar; its first row (left 36, top 48 in
# the window) names him, and the dismissal button beside it (220, 44,
# 70 x 21) lets him go: the row empties at once, the button goes at the
# window's next refresh (every 9.2 seconds, which may come before the
# screenshot after the click, so both are told against the one before it).
click_for '^shown personen ' 448 740 || fail "no persons window"
read -r px py _ < <(window_place personen)
row="160x13+$((px + 36))+$((py + 48))"
button="70x21+$((px + 220))+$((py + 44))"
clear_shot "$out/04_persons.png" || fail "no clear picture of the persons window"
click_at $((px + 255)) $((py + 54))
wait_until 10 shows_change "$out/05_dismissed.png" "$row" "$out/04_persons.png" || fail "the row did not empty"
wait_until 30 shows_change "$out/06_refreshed.png" "$button" "$out/04_persons.png" || fail "the dismissal button stays"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "persons: offer, report, enlisting and dismissal seen"
exit 0
