#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="money window"

start_game "$game" "$out" || exit 1

# First-choice menu: "Singleplayer". In the basic settings (162, 165) the
# own country's window ("Own Country" at 365, 232) sets every own region to
# half a million people ("All Equal" at 173 + 50, 134 + 129), so that the
# earnings show in the thousands even while the realm is known badly;
# "Back" (422, 296) returns. Then "Start The Game", and the nation story's
# "Close" starts the game.
click_again_for '^shown starteinstellungen ' 524 228 || fail "no basic settings"
click_for '^shown auswahl2 ' 577 408 || fail "no own country's settings"
click_at 243 271
click_for '^hidden auswahl2' 633 442 || fail "\"Back\" did not close the own country's settings"
click_for '^shown nationtext ' 627 433 || fail "no nation story"
click_for '^started ' 390 468 || fail "the game did not start"
# The first working tick of the yearly turn does the realm's year at once,
# well before the first month begins; then the game stands still while the
# test looks.
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"

# The money icon is the tool bar's first (at 9, 713; 56 x 54 on this screen); the window
# opens at (170, 28), below the date box, 395 x 477.
click_for '^shown geld 170 28 ' 30 740 || fail "no money window"
clear_shot "$out/before.png" || fail "no clear picture of the money window"
convert "$out/before.png" -crop 395x477+170+28 +repage "$out/money_before.png"
colours=$(convert "$out/money_before.png" -format "%k" info:)
[ "$colours" -gt 2 ] || fail "the money window is not shown ($colours colours)"

# The tax bar lies at (386, 52), 121 x 16; its left arrow is its first 16
# pixels. Each press lowers the rate by one; twenty bring it to 0, where
# nothing is earned (the figures are shown in thousands at the start).
for _ in $(seq 1 20); do
    click_at 393 60
done

# The rate beside the bar (at 314, 52) and the earnings column (at 298,
# 228) change once the presses are taken.
rate=none earnings=none
changed() {
    clear_shot "$out/after.png" || return 1
    rate=$(differing "$out/before.png" "$out/after.png" "40x14+314+52")
    earnings=$(differing "$out/before.png" "$out/after.png" "80x266+298+228")
    [ "$rate" -gt 0 ] && [ "$earnings" -gt 0 ]
}
wait_until 30 changed || fail "the tax rate ($rate pixels) or the expected earnings ($earnings pixels) did not change"
convert "$out/after.png" -crop 395x477+170+28 +repage "$out/money_after.png"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "money window: the rate changed ($rate pixels), the earnings changed ($earnings pixels)"
