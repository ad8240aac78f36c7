#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="shot guard"

rm -f "$out"/*.png "$out"/*.txt
# The game loads its save from the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# ---- What spoils a picture --------------------------------------------------
# A log of two lines seen at the look, then one line written after it:
# the line's window, whether the walk waited for it or not, spoils the
# picture when it may come up by itself (advice, mini map, an event) and
# came, went, moved or has other windows in front of it than before; the
# walk's other windows and the game's other lines do not.
GAME_LOG="$out/stirred.log"
E2E_AWAITED[beratung]=1
while IFS='|' read -r line want; do
    printf 'stack Hauptkarte2 beratung\nspeed 0\n%s\n' "$line" >"$GAME_LOG"
    got=$(stirred 2)
    [ "$got" = "$want" ] || { echo "$E2E_NAME: after \"$line\" the guard tells \"$got\", not \"$want\"" >&2; exit 1; }
done <<'CASES'
shown beratung 51 50 292 123|beratung came up
hidden beratung|beratung went
moved kleinkarte 460 28 332 386|kleinkarte moved
shown aleatevent 100 100 300 200|aleatevent came up
stack beratung Hauptkarte2|beratung changed its place among the windows
stack Hauptkarte2 beratung geld|beratung changed its place among the windows
stack geld Hauptkarte2 beratung|
stack Hauptkarte2 geld|
shown personen 20 40 680 500|
hidden geld|
month 3 701|
CASES
E2E_AWAITED=()

# ---- The advice as it comes and goes ------------------------------------------
# The saved game with much to advise on (tools/walk_saves/), paused.
write_walk_save "$game" "$out" counsel "$work/savegame.sav" || exit 1

export KALVOR_SEED=45
start_game "$game" "$out" || exit 1
# The first counsel is the walk's: the guard leaves it.
first_counsel || fail "no advice after the load"
read -r bx by bw bh < <(window_place beratung)
counsel="${bw}x${bh}+${bx}+${by}"
move_to 900 600

# guarded PICTURE: clear_shot, its messages kept in PICTURE's .txt; the
# calls of the step between its look and its picture counted in CALLS.
# That step fails the walk by lost, whose message goes to the walk's
# own error stream.
exec {walk_err}>&2
lost() { fail "$@" 2>&"$walk_err"; }
guarded() {
    local status
    CALLS=0
    clear_shot "$out/$1.png" 2>"$out/$1.txt"
    status=$?
    cat "$out/$1.txt" >&2
    return $status
}

# The walk's counsel hidden after the look: the picture is taken again.
between_look_and_shot() {
    CALLS=$((CALLS + 1))
    [ "$CALLS" -gt 1 ] || hide_window beratung || lost "the counsel could not be hidden"
}
guarded 01-counsel-went || fail "no picture after the counsel went"
[ "$CALLS" -ge 2 ] || fail "the picture in which the counsel went was kept"
grep -q "beratung went" "$out/01-counsel-went.txt" || fail "the guard did not name the counsel that went"

# The next counsel comes up after the look (the walk waits for it there
# without making it its own): that picture shows it, and the guard takes
# it again, the counsel hidden first.
between_look_and_shot() {
    CALLS=$((CALLS + 1))
    case "$CALLS" in
    1)
        wait_since "$E2E_LOOKED" '^shown beratung ' 60 || lost "the advice did not come again"
        unset 'E2E_AWAITED[beratung]'
        ;;
    2) cp "$1" "$out/02-spoiled.png" ;;
    esac
}
guarded 02-counsel-came || fail "no picture after the counsel came"
[ "$CALLS" -ge 2 ] || fail "the picture taken as the counsel came up was kept"
grep -q "beratung came up" "$out/02-counsel-came.txt" || fail "the guard did not name the counsel that came up"
is_hidden_now beratung || fail "the counsel that came up by itself stays"
shown_over=$(differing "$out/01-counsel-went.png" "$out/02-spoiled.png" "$counsel")
[ "$shown_over" -gt $((bw * bh / 4)) ] ||
    fail "the picture set aside does not show the counsel ($shown_over pixels of it differ)"
kept=$(differing "$out/01-counsel-went.png" "$out/02-counsel-came.png" "$counsel")
[ "$kept" -eq 0 ] || fail "the picture kept shows the counsel's place changed ($kept pixels)"

# The counsel comes up after every look: past the guard's deadline it
# fails, and says why.
between_look_and_shot() {
    CALLS=$((CALLS + 1))
    wait_since "$E2E_LOOKED" '^shown beratung ' 60 || lost "the advice did not come again"
    unset 'E2E_AWAITED[beratung]'
}
E2E_SHOT_DEADLINE=1 guarded 03-never-clear && fail "a picture was kept although the counsel came up each time"
grep -q "no picture 03-never-clear.png without a window coming or going" "$out/03-never-clear.txt" ||
    fail "the guard did not tell why it took no picture"

kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "shot guard: the log's lines judged; pictures retaken after the counsel went and after it came up" \
    "(the one set aside showed it in $shown_over pixels); none kept when it came up every time"
exit 0
