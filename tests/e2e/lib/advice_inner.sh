#!/usr/bin/env bash
set -u
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(cd "$2" && pwd)"
. "$(dirname "$0")/common.sh"

E2E_NAME="advice"

rm -f "$out"/*.png
# The game loads its save from the working directory.
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The saved game with much to advise on (tools/walk_saves/).
write_walk_save "$game" "$out" counsel "$work/savegame.sav" || exit 1

# The saved game is paused too, so only the advice can come.
export KALVOR_SEED=45
start_game "$game" "$out" || exit 1

# The advice comes on a tick of the 20-second timer of real time, also
# while paused: it may have come before the options window went, and on
# a busy machine the next tick may take it away or move it before its
# picture is taken. The picture counts when the window was shown before
# it and the log tells of it neither shown, gone nor moved until after
# it; otherwise it is taken again, once the advice has come again if it
# went.
first_counsel || fail "no advice after the load"
taken=""
for _ in 1 2 3 4 5; do
    since=$(log_lines)
    if ! is_shown beratung; then
        echo "advice: the counsel went before its picture was taken; waiting for the next" >&2
        LOG_SEEN=$since
        wait_for '^shown beratung ' 120 || fail "the advice did not come again"
        continue
    fi
    read -r bx by bw bh < <(window_place beratung)
    move_to 700 500
    shot "$out/01_advice.png" || fail "no picture of the advice"
    if ! tail -n +$((since + 1)) "$GAME_LOG" | grep -q -E '^(shown|hidden|moved) beratung( |$)'; then
        taken=1
        break
    fi
    echo "advice: the counsel came, went or moved as its picture was taken; taking it again" >&2
done
[ -n "$taken" ] || fail "the advice came, went or moved each time its picture was taken"
# The header and the five lines of counsel stand on the parchment: its
# text rows hold dark pixels.
text="$((bw - 24))x$((bh - 20))+$((bx + 12))+$((by + 10))"
dark=$(convert "$out/01_advice.png" -crop "$text" +repage -colorspace Gray -threshold 40% -negate \
    -format "%[fx:round(mean*w*h)]" info:)
[ "${dark:-0}" -gt 300 ] || fail "the advice shows no text ($dark dark pixels)"

# A right click on the counsel puts it away.
click_for '^hidden beratung' $((bx + 150)) $((by + 60)) 3 || fail "the advice window stays"
move_to 700 500
shot "$out/02_closed.png"
kill "$GAME_PID" 2>/dev/null
wait "$GAME_PID" 2>/dev/null
echo "advice: the counsel seen and put away ($dark dark pixels of text)"
exit 0
