# Helpers for the end-to-end tests: start the game in the virtual display,
# find its window, click at desktop coordinates, take screenshots.

# Starts the game in the background; sets GAME_PID, GAME_WID, GAME_ERR.
# The virtual display must answer first; a game that found no display (the
# display was not ready for it) is started once more.
start_game() {
    local game="$1" out="$2"
    GAME_ERR="$out/stderr.txt"
    for _ in $(seq 1 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    for attempt in 1 2; do
        "$game" 2>"$GAME_ERR" &
        GAME_PID=$!
        GAME_WID=""
        for _ in $(seq 1 150); do
            GAME_WID=$(xdotool search --name '^Kalvor$' 2>/dev/null | head -n1)
            [ -n "$GAME_WID" ] && break
            kill -0 "$GAME_PID" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$GAME_WID" ] && break
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
        sleep 1
    done
    if [ -z "$GAME_WID" ]; then
        echo "the game's window did not appear" >&2
        cat "$GAME_ERR" >&2
        return 1
    fi
    sleep 1
}

# Clicks at desktop coordinates of the game (the window shows the desktop
# unscaled on the 1280 x 1024 virtual screen).
click_at() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2"
    sleep 0.2
    xdotool click "${3:-1}"
    sleep 0.3
}

screenshot() {
    import -window root "$1"
}

# Waits up to 10 s for the game to end; prints its exit status.
wait_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID"
        echo "the game did not end" >&2
        return 1
    fi
    wait "$GAME_PID"
}
