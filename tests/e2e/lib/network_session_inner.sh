#!/usr/bin/env bash
set -u
game="$1"
out="$2"
rm -f "$out"/*.txt "$out"/*.png

# A port of its own, so that another run on this machine does not meet it.
export KALVOR_NET_PORT=$((20000 + $$ % 20000))
export KALVOR_NET_PROVIDER="This Computer"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do
        for _ in $(seq 1 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
}
trap cleanup EXIT

for _ in $(seq 1 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

# start NAME ROLE: one game, its lines in NAME.txt.
start() {
    KALVOR_NET="$2" "$game" >"$out/$1.txt" 2>"$out/$1.err" &
    pids+=($!)
}

# The last player list a game printed, as "All; host; Player 2; ...".
players() { grep '^kalvor: players:' "$out/$1.txt" 2>/dev/null | tail -n 1 | sed 's/^kalvor: players: *//'; }
count() { players "$1" | tr -cd ';' | wc -c; }

# wait_until SECONDS DESCRIPTION COMMAND...: polls until the command holds.
wait_until() {
    local limit="$1" what="$2"
    shift 2
    local end=$((SECONDS + limit))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" && return 0
        sleep 0.2
    done
    echo "gave up waiting: $what" >&2
    for f in "$out"/*.txt "$out"/*.err; do echo "== $f" >&2; cat "$f" >&2; done
    exit 1
}

has_players() { [ "$(count "$1")" -eq "$2" ]; }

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

echo "six games in one session, the seventh refused: $want"
