#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

fail() {
    echo "money window: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    cat "$GAME_ERR" >&2
    exit 1
}

# Number of differing pixels between the same rectangle of two screenshots.
differing() {
    compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

shot() {
    import -window "$GAME_WID" "$1"
}

start_game "$game" "$out" || exit 1

# First-choice menu: "Singleplayer". In the basic settings (162, 165) the
# own country's window ("Own Country" at 365, 232) sets every own region to
# half a million people ("All Equal" at 173 + 50, 134 + 129), so that the
# earnings show in the thousands even while the realm is known badly;
# "Back" (422, 296) returns. Then "Start The Game", and the nation story's
# "Close" starts the game.
click_at 524 228
click_at 577 408
sleep 0.3
click_at 243 271
click_at 633 442
click_at 627 433
sleep 0.5
click_at 390 468
# The first working tick of the yearly turn does the realm's year at once.
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the start"

# The money icon is the tool bar's first (at 9, 713; 56 x 54 on this screen); the window
# opens at (170, 0), 395 x 477.
click_at 30 740
sleep 0.5
shot "$out/before.png"
convert "$out/before.png" -crop 395x477+170+0 +repage "$out/money_before.png"
colours=$(convert "$out/money_before.png" -format "%k" info:)
[ "$colours" -gt 2 ] || fail "the money window is not shown ($colours colours)"

# The tax bar lies at (386, 24), 121 x 16; its left arrow is its first 16
# pixels. Each click lowers the rate by one; twenty bring it to 0, where
# nothing is earned (the figures are shown in thousands at the start).
for _ in $(seq 1 20); do
    xdotool mousemove --window "$GAME_WID" 393 32 click 1
    sleep 0.1
done
sleep 0.5
shot "$out/after.png"
convert "$out/after.png" -crop 395x477+170+0 +repage "$out/money_after.png"

# The rate beside the bar (at 314, 24) and the earnings column (at 298, 200).
rate=$(differing "$out/before.png" "$out/after.png" "40x14+314+24")
earnings=$(differing "$out/before.png" "$out/after.png" "80x266+298+200")
[ "$rate" -gt 0 ] || fail "the tax rate shown did not change"
[ "$earnings" -gt 0 ] || fail "the expected earnings did not change"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "money window: the rate changed ($rate pixels), the earnings changed ($earnings pixels)"
