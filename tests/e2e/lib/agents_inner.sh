#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="agents"

rm -f "$out"/*.png
# The game loads its save from the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The two saved games of one realm (tools/walk_saves/).
for save in agents-before agents-murder; do
    write_walk_save "$game" "$out" $save "$work/$save.sav" || exit 1
done

start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
wait_for '^month 1 700$' || fail "no first month"


# The realm before anything happened, paused: the relatives' rows of the
# persons window (from 20, 318 in the window).
cp agents-before.sav savegame.sav
load_game '^month ' || fail "the first saved game did not load"
set_speed 0 || fail "the game could not be paused"
click_for '^shown personen ' 448 740 || fail "no persons window"
read -r px py _ < <(window_place personen)
family="640x170+$((px + 20))+$((py + 318))"
move_to 5 5
clear_shot "$out/01_family_before.png" || fail "no clear picture of the family"
click_for '^hidden personen' $((px + 600)) $((py + 8)) 3 || fail "the persons window stays"

# The same realm where the assassins strike the moment it is loaded: the
# deeds' window comes at once and names the father.
cp agents-murder.sav savegame.sav
load_game '^shown agententat ' || fail "no deed of hostile agents"
set_speed 0 || fail "the game could not be paused"
is_shown agententat || fail "the deed's window went away"
move_to 5 5
shot "$out/02_deed.png"

click_for '^shown personen ' 448 740 || fail "no persons window after the deed"
move_to 5 5
murdered() {
    clear_shot "$out/03_family_after.png" &&
        differs "$out/01_family_before.png" "$out/03_family_after.png" "$family"
}
wait_until 20 murdered || fail "the persons window shows the family as before the murder"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "agents: the family, the assassins' deed and the family without the father seen"
exit 0
