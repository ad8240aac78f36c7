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
# options window's "Load Game".
load_button() { E2E_AIM=optionen click_at 451 228 || fail "\"Load Game\" could not be clicked"; }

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
shot "$out/01_introduction.png"

# The negotiator page: the choice box (8, 260 in the window) with the
# orator on its second button (6, 34) and "durchführen" (190, 78).
box_x=$((wx + 8)) box_y=$((wy + 260))
choice="120x16+$((box_x + 6))+$((box_y + 34))"
named() {
    shot "$out/02_negotiators.png"
    [ "$(differing "$out/01_introduction.png" "$out/02_negotiators.png" "$choice")" -gt 0 ]
}
wait_until 60 named || fail "no negotiator page"
click_at $((box_x + 14)) $((box_y + 42))
mark
click_at $((box_x + 236)) $((box_y + 89))
speech="270x60+$((wx + 16))+$((wy + 150))"
reported() {
    shot "$out/03_outcome.png"
    [ "$(differing "$out/02_negotiators.png" "$out/03_outcome.png" "$speech")" -gt 0 ]
}
wait_until 60 reported || fail "no outcome reported"
wait_for '^hidden armeeverhandlung' || fail "the talk's window stays"
shot "$out/04_closed.png"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "negotiation: the army's talk opened, the orator was sent, the outcome came and the window closed"
exit 0
