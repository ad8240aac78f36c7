#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="diplomacy"

# Waits until a rectangle of the game's window differs from the same
# rectangle of a picture taken before; keeps the new look in $3. Both
# pictures go through the guard of clear_shot.
changes_from() {
    clear_shot "$3" && [ "$(differing "$1" "$3" "$2")" -gt 0 ]
}
wait_change() {
    wait_until 30 changes_from "$1" "$2" "$3" || fail "$4"
}

# Chooses "Frank Realm" in a nation list: a click opens the list, its first
# letter marks the first nation of that letter (the Franks, third in the
# list) and Return chooses it.
choose_franks() {
    click_at "$1" "$2"
    xdotool type --delay 50 F
    xdotool key Return
}

# The same world every time.
export KALVOR_SEED=27
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not start"
wait_for '^month 1 700$' || fail "no first month"
# The game stands still while the windows are worked.
set_speed 0 || fail "the game could not be paused"

# The diplomatic status window: the tool bar's diplomatic-status icon (775,
# 713 on this screen); the window at (90, 28), below the date box, 462 x
# 441, its list at (240, 40), the relation's line (Label5) at (40, 120).
click_for '^shown diplstat 90 28 462 441' 799 740 || fail "no diplomatic status window"
clear_shot "$out/status_first.png" || fail "no clear picture of the status window"
choose_franks 420 78
wait_change "$out/status_first.png" "177x21+330+68" "$out/status_before.png" "the Franks were not chosen"
convert "$out/status_before.png" -crop 462x441+90+28 +repage "$out/status_franks_before.png"
click_for '^hidden diplstat' 300 452 3 || fail "a right click did not hide the status window"

# The diplomacy window: its icon at (636, 713); the window at (120, 40),
# 398 x 378; the list at (40, 68), the "Menace" box at (48, 252), the
# declaration at (120, 318).
click_for '^shown diplomatie 120 40 398 378' 660 740 || fail "no diplomacy window"
clear_shot "$out/diplomacy_first.png" || fail "no clear picture of the diplomacy window"
choose_franks 260 118
wait_change "$out/diplomacy_first.png" "200x21+160+108" "$out/diplomacy_franks.png" "the Franks were not chosen"
click_at 174 300
wait_change "$out/diplomacy_franks.png" "13x17+168+292" "$out/diplomacy_menace.png" "the menace box did not take the order"
convert "$out/diplomacy_menace.png" -crop 398x378+120+40 +repage "$out/diplomacy_window.png"
click_at 320 370
click_for '^hidden diplomatie' 130 60 3 || fail "a right click did not hide the diplomacy window"

# The war waits for the nation's answer, which the answers window brings
# at its next working tick once the game runs (an answer window up
# already goes first; the answer may come while the speed is set). Its
# next tick (8.5 s later at triple speed) puts the answer away: the
# options window stays up while the game runs, so that the pause is one
# drag of its speed bar, and the answer is looked at once the game
# stands still.
hide_unbidden || fail "the windows that came up by themselves stay"
from=$(log_lines)
set_speed 3 open || fail "the game could not run on"
wait_since "$from" '^shown diploevent ' 120 || fail "no nation answered"
set_speed 0 || fail "the game could not be paused again"
still_shown diploevent "$from"
shot "$out/answer.png"
read -r ax ay aw ah < <(window_place diploevent)
convert "$out/answer.png" -crop "${aw}x${ah}+${ax}+${ay}" +repage "$out/answer_window.png"
click_for '^hidden diploevent' $((ax + 10)) $((ay + 60)) 3 || fail "a right click did not hide the answer"

# The agents window: its icon at (705, 713); the window at (170, 70),
# 306 x 272; the list at (40, 62), the "Sabotage" box at (48, 111).
click_for '^shown agenten 170 70 306 272' 729 740 || fail "no agents window"
clear_shot "$out/agents_first.png" || fail "no clear picture of the agents window"
choose_franks 298 142
wait_change "$out/agents_first.png" "177x21+210+132" "$out/agents_franks.png" "the Franks were not chosen"
click_at 224 189
wait_change "$out/agents_franks.png" "13x17+218+181" "$out/agents_sabotage.png" "the sabotage box did not take the mission"
convert "$out/agents_sabotage.png" -crop 306x272+170+70 +repage "$out/agents_window.png"
click_for '^hidden agenten' 180 80 3 || fail "a right click did not hide the agents window"

# The status window again: it tells the Franks' relation anew when it comes
# up, and the war shows in its relation's line (at 130, 148).
click_for '^shown diplstat 90 28 ' 799 740 || fail "no diplomatic status window the second time"
wait_change "$out/status_before.png" "392x13+130+148" "$out/status_after.png" "the relation's line did not change"
convert "$out/status_after.png" -crop 462x441+90+28 +repage "$out/status_franks_after.png"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "diplomacy: an order and a declaration given, a nation answered, a mission sent, the status changed"
