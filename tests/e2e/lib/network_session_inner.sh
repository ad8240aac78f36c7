#!/usr/bin/env bash
set -u
game="$1"
out="$2"
rm -f "$out"/*.txt "$out"/*.log "$out"/*.err "$out"/*.png
# The guard of the clicks (common.sh) and the helpers of the walks with
# several games; this walk's own start below takes the place of theirs:
# its games share this script's display and find one another by
# themselves.
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/network_games.sh"

# A port of its own, so that another run on this machine does not meet it.
export KALVOR_NET_PORT=$((20000 + $$ % 20000))
export KALVOR_NET_PROVIDER="This Computer"

# start NAME ROLE: one game, its lines in NAME.txt, its event log in NAME.log.
start() {
    KALVOR_NET="$2" KALVOR_EVENT_LOG="$out/$1.log" "$game" >"$out/$1.txt" 2>"$out/$1.err" &
    pids+=($!)
    pid[$1]=$!
}

# The last player list a game printed, as "All; host; Player 2; ...".
players() { grep '^kalvor: players:' "$out/$1.txt" 2>/dev/null | tail -n 1 | sed 's/^kalvor: players: *//'; }
count() { players "$1" | tr -cd ';' | wc -c; }

has_players() { [ "$(count "$1")" -eq "$2" ]; }

# The games play on this script's display: it must answer first.
wait_until 30 "the display $DISPLAY" display_answers

start host host
wait_until 120 "the host's session" has_players host 2
for i in 1 2 3 4 5; do
    start "join$i" join
    wait_until 120 "joined game $i in the session" has_players "join$i" $((2 + i))
done

# Everyone sees all six players, "All" first, in the same order.
want="$(players host)"
for name in host join1 join2 join3 join4 join5; do
    wait_until 60 "$name sees all six players" has_players "$name" 7
done
want="$(players host)"
for name in join1 join2 join3 join4 join5; do
    if [ "$(players "$name")" != "$want" ]; then
        echo "$name lists \"$(players "$name")\", the host \"$want\"" >&2
        exit 1
    fi
done
case "$want" in
    "All; host; Player 2; Player 2; Player 2; Player 2; Player 2;") ;;
    *) echo "unexpected player list: $want" >&2; exit 1 ;;
esac

# A seventh game is refused.
start late join
refused() { grep -q '^kalvor: message: Open Failed :80AA0003$' "$out/late.txt"; }
wait_until 120 "the seventh game's refusal" refused
import -window root "$out/seventh-refused.png"

# The host's player goes on: "Proceed" (the menu at 400, 200, the button at
# 16, 96), "Start The Game" (the basic settings at 162, 165, the button at
# 400, 257) and the nation story's "Close" (98, 72 and 244, 384). The games'
# windows lie on one another: the host's is raised before each click, and
# a click that did not arrive is made again.
host_window=""
find_host_window() {
    host_window=$(xdotool search --pid "${pid[host]}" --name '^Kalvor$' 2>/dev/null | head -n1)
    [ -n "$host_window" ]
}
wait_until 60 "the host's window" find_host_window
# The clicks go to the host's game, its window raised before each, through
# the guard of the clicks.
GAME_LOG="$out/host.log"
GAME_WID="$host_window"
GAME_PID="${pid[host]}"
E2E_RAISE=1
# host_click X Y REGEX WHAT: clicks on the host's game until its log shows
# REGEX (a click that did not arrive is made again every 10 s).
host_click() {
    local x="$1" y="$2" want="$3" what="$4"
    E2E_DEADLINE=120 click_again_for "$want" "$x" "$y" && return 0
    echo "gave up waiting: $what" >&2
    tail -n 5 "$out/host.log" >&2
    exit 1
}
host_click 468 308 '^shown starteinstellungen ' "the host's settings after Proceed"
host_click 627 433 '^shown nationtext ' "the nation story"
host_click 390 468 '^started ' "the host's world"

# The world reaches the five; every game runs with its main map.
for name in host join1 join2 join3 join4 join5; do
    wait_until 300 "$name in the running game" logged "$name" '^shown Hauptkarte2 '
done
# A picture of each game, raised in its turn (it draws again once it is on
# top; a picture of a window still covered is black).
for name in host join1 join2 join3 join4 join5; do
    w=$(xdotool search --pid "${pid[$name]}" --name '^Kalvor$' 2>/dev/null | head -n1)
    [ -n "$w" ] || continue
    xdotool windowraise "$w"
    shoot() { import -window "$w" "$out/running-$name.png" 2>/dev/null && drawn "$out/running-$name.png"; }
    wait_until 30 "a picture of $name" shoot
done

# The game at its top speed: the options window (the tool bar's icon at
# 971, 713) and its speed bar's right arrow (476, 256 on the screen) raise
# the host's speed to 3, which every game takes. The six play until every
# one has gone through KALVOR_NET_PLAY_MONTHS months (3 unless given; how
# fast is no matter here: a busy machine of two cores runs six games), and
# at least KALVOR_NET_PLAY_SECONDS seconds where those are given
# (tools/net_soak.sh makes a long run this way). All the while no joined
# game finds its world differing from the host's, and none ends.
host_click 992 740 '^shown optionen ' "the host's options window"
host_click 476 256 '^speed 3$' "the top speed"
for name in join1 join2 join3 join4 join5; do
    wait_until 60 "$name at the top speed" logged "$name" '^speed 3$'
done
months() { grep -c '^month ' "$out/$1.log" 2>/dev/null; }
declare -A months_before
for name in host join1 join2 join3 join4 join5; do months_before[$name]=$(months "$name"); done
want_months="${KALVOR_NET_PLAY_MONTHS:-3}"
play="${KALVOR_NET_PLAY_SECONDS:-0}"
play_until=$((SECONDS + play))
# Ends the walk at once should a game have ended or a joined game's world
# differ from the host's.
healthy() {
    for name in host join1 join2 join3 join4 join5; do
        kill -0 "${pid[$name]}" 2>/dev/null || { echo "$name ended while the game ran" >&2; cat "$out/$name.err" >&2; exit 1; }
    done
    if grep -l "differs from the host's" "$out"/join*.err >/dev/null 2>&1; then
        grep -H "differs from the host's" "$out"/join*.err | head -n 20 >&2
        exit 1
    fi
}
played_enough() {
    healthy
    [ "$SECONDS" -ge "$play_until" ] || return 1
    for name in host join1 join2 join3 join4 join5; do
        [ $(($(months "$name") - ${months_before[$name]})) -ge "$want_months" ] || return 1
    done
}
wait_until $((play + 600)) "$want_months months in every game" played_enough
healthy
desyncs=$(cat "$out"/join*.err | grep -c "differs from the host's")
host_months=$(( $(months host) - ${months_before[host]} ))

# "Quit Game" in the host's options window (the button at 40, 56 of the
# window): every game ends on the third second after the end message. The
# guard brings the options window to the front if an event window of the
# running year came over it.
read -r ox oy _ < <(window_place optionen)
E2E_AIM=optionen click_at $((ox + 88)) $((oy + 68)) || { echo "\"Quit Game\" could not be clicked" >&2; exit 1; }
ended() {
    for name in host join1 join2 join3 join4 join5; do kill -0 "${pid[$name]}" 2>/dev/null && return 1; done
    return 0
}
wait_until 120 "every game's end after the host's quit" ended
for name in host join1 join2 join3 join4 join5; do
    wait "${pid[$name]}"
    status=$?
    [ "$status" -eq 0 ] || { echo "$name ended with status $status" >&2; cat "$out/$name.err" >&2; exit 1; }
done

echo "six games in one session, the seventh refused: $want; all six started, played at the top speed ($host_months months on the host, $desyncs differing months), and the host's quit ended them"
