#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="negotiation"

rm -f "$out"/*.png
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The game with the talk due (tools/walk_saves/).
"$(dirname "$game")/kalvor-walk-saves" army-talk "$work/savegame.sav" >"$out/helper.txt" 2>&1 ||
    { cat "$out/helper.txt" >&2; echo "negotiation: the helper wrote no game" >&2; exit 1; }

# Places on the 1024 x 768 screen: the tool bar's options icon and the
# options window's "Load Game" and "Save Game".
load_button() { E2E_AIM=optionen click_at 451 228 || fail "\"Load Game\" could not be clicked"; }
save_button() { E2E_AIM=optionen click_at 451 196 || fail "\"Save Game\" could not be clicked"; }

start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
set_speed 0 || fail "the game could not be paused"
click_for '^shown optionen ' 992 740 || fail "no options window"
mark
load_button
# The talk's clock runs also while the game is paused: its next tick
# opens it, in front of the options window.
wait_for '^shown armeeverhandlung ' || fail "the army's talk did not open"
read -r wx wy _ < <(window_place armeeverhandlung)
clear_shot "$out/01_introduction.png" || fail "no clear picture of the talk"

# The negotiator page: the choice box (8, 260 in the window) with the
# orator on its second button (6, 34) and "durchführen" (190, 78).
box_x=$((wx + 8)) box_y=$((wy + 260))
choice="120x16+$((box_x + 6))+$((box_y + 34))"
named() {
    clear_shot "$out/02_negotiators.png" &&
        [ "$(differing "$out/01_introduction.png" "$out/02_negotiators.png" "$choice")" -gt 0 ]
}
wait_until 60 named || fail "no negotiator page"
click_at $((box_x + 14)) $((box_y + 42))
mark
click_at $((box_x + 236)) $((box_y + 89))
speech="270x60+$((wx + 16))+$((wy + 150))"
reported() {
    clear_shot "$out/03_outcome.png" &&
        [ "$(differing "$out/02_negotiators.png" "$out/03_outcome.png" "$speech")" -gt 0 ]
}
wait_until 60 reported || fail "no outcome reported"
wait_for '^hidden armeeverhandlung' || fail "the talk's window stays"
shot "$out/04_closed.png"

# ---- The merchant's talk: the goods and amounts the player sets in its
# boxes, not yet offered, are saved with the game and come back with it.
"$(dirname "$game")/kalvor-walk-saves" trade-talk "$work/savegame.sav" >>"$out/helper.txt" 2>&1 ||
    { cat "$out/helper.txt" >&2; fail "the helper wrote no trade talk"; }
mark
load_button
wait_for '^shown handelverhandlung ' || fail "the merchant's talk did not open"
read -r tx ty _ < <(window_place handelverhandlung)
# The goods panel (8, 390 in the window, 560 by 64): the two boxes, the two
# bars and their amounts.
panel() { echo "560x64+$((tx + 8))+$((ty + 390))"; }
clear_shot "$out/05_trade_opened.png" || fail "no clear picture of the merchant's talk"
trade_click() { E2E_AIM=handelverhandlung click_at "$@" || fail "the merchant's talk could not be clicked at $*"; }
# The merchant's box (8, 392): its list, four down from "Getreide" to
# "Wolle", taken by Return.
trade_click $((tx + 60)) $((ty + 402))
xdotool key --delay 100 Down Down Down Down Return
# The bars' right arrows (448, 402) and (448, 444): three steps more of
# the merchant's wool, one of the realm's gold.
for _ in 1 2 3; do trade_click $((tx + 448)) $((ty + 402)); done
trade_click $((tx + 448)) $((ty + 444))
# A picture of the panel once it has settled: two in a row alike, unlike
# the one before the choice (each through the guard of clear_shot).
settled() {
    move_to 900 300  # off the windows, so that no hint shows over the panel
    clear_shot "$out/$1.png" || return 1
    [ "$(differing "$out/$2.png" "$out/$1.png" "$(panel)")" -gt 0 ] || return 1
    clear_shot "$out/${1}b.png" || return 1
    [ "$(differing "$out/$1.png" "$out/${1}b.png" "$(panel)")" -eq 0 ]
}
wait_until 60 settled 06_chosen 05_trade_opened || fail "the goods and amounts chosen do not show"

# The window is dragged down by its empty bottom right (450, 466) below
# the options window's buttons (the screen's desktop lies 128 pixels in),
# and the game saved.
drag $((tx + 450)) $((ty + 466)) $((tx + 450)) $((ty + 676)) $((128 + tx + 450)) $((128 + ty + 676)) ||
    fail "the merchant's talk could not be moved"
moved() { read -r nx ny _ < <(window_place handelverhandlung); [ "$nx" != "$tx" ] || [ "$ny" != "$ty" ]; }
wait_until 30 moved || fail "the merchant's talk did not move"
tx=$nx ty=$ny
move_to 900 300
clear_shot "$out/07_saved_choice.png" || fail "no clear picture of the choice saved"
rm -f savegame.sav
saved_file() { [ -s savegame.sav ]; }
save_button
wait_until 60 saved_file || fail "no savegame.sav after Save Game"

# Another amount of wool, its bar's thumb (172, 394) dragged to the middle
# of the bar, then the saved game again: its choice comes back.
drag $((tx + 180)) $((ty + 402)) $((tx + 306)) $((ty + 402)) $((128 + tx + 306)) $((128 + ty + 402)) ||
    fail "the bar of the merchant's wool could not be dragged"
wait_until 60 settled 08_changed 07_saved_choice || fail "the changed amount does not show"
load_button
# The loaded game's talk is the walk's: the guard leaves it.
back() {
    is_shown handelverhandlung || return 1
    read -r nx ny _ < <(window_place handelverhandlung)
    [ "$nx" = "$tx" ] && [ "$ny" = "$ty" ] || return 1
    move_to 900 300
    clear_shot "$out/09_loaded.png" || return 1
    [ "$(differing "$out/07_saved_choice.png" "$out/09_loaded.png" "$(panel)")" -eq 0 ]
}
wait_until 60 back || fail "the loaded talk does not show the goods and amounts saved"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "negotiation: the army's talk opened, the orator was sent, the outcome came and the window closed;" \
    "the merchant's talk kept its goods and amounts through a save and a load"
exit 0
