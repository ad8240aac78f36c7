# Helpers for the walks that play several real games at once, each on a
# virtual display of its own (the first, "host", on the walk's display):
# start a game, click in it through the guard of the clicks (common.sh,
# sourced first), wait for its event log's lines, take its pictures, and
# work the small chooser of the first-choice menu. Every wait has a
# deadline; a failure shows each game's picture, error stream and last
# lines. The games end with the walk.
declare -A pid wid
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do
        for _ in $(seq 1 100); do kill -0 "$p" 2>/dev/null || break; nap 0.1; done
        kill -9 "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    for p in "${xpids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
}
trap cleanup EXIT

fail() {
    echo "$1" >&2
    # Only a game whose window was found: import without a window would
    # wait for a click on the display.
    for n in "${!wid[@]}"; do
        [ -n "${wid[$n]}" ] && DISPLAY="${disp[$n]}" timeout 10 import -window "${wid[$n]}" "$out/failed-$n.png" 2>/dev/null
    done
    for f in "$out"/*.txt "$out"/*.err; do echo "== $f" >&2; cat "$f" >&2; done
    for f in "$out"/*.log; do echo "== $f (last lines)" >&2; tail -n 8 "$f" >&2; done
    exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: polls until the command holds.
wait_until() {
    local limit="$1" what="$2"
    shift 2
    local end=$((SECONDS + limit))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" && return 0
        nap 0.2
    done
    fail "gave up waiting: $what"
}

# Lines of a game's event log that match.
matches() {
    local n
    n=$(grep -cE "$2" "$out/$1.log" 2>/dev/null)
    echo "${n:-0}"
}
logged() { [ "$(matches "$1" "$2")" -gt 0 ]; }

find_window() {
    wid[$1]=$(DISPLAY="${disp[$1]}" xdotool search --pid "${pid[$1]}" --name '^Kalvor$' 2>/dev/null | head -n1)
    [ -n "${wid[$1]}" ]
}

# Each game has a virtual display of its own (the host the one this script
# runs in), so that no game's window covers another's clicks and pictures.
declare -A disp
xpids=()
open_display() {
    if [ "$1" = host ]; then
        disp[$1]="$DISPLAY"
        return
    fi
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/$1.display" 2>/dev/null &
    xpids+=($!)
    # Its number once the line is whole (display 12 is not display 1).
    wait_until 30 "a display for $1" whole_line "$out/$1.display"
    disp[$1]=":$(head -n1 "$out/$1.display")"
    wait_until 30 "the display of $1" display_answers "${disp[$1]}"
}

whole_line() { [ -s "$1" ] && [ -z "$(tail -c 1 "$1")" ]; }

# start NAME: one game, its event log in NAME.log; returns with its menu up.
# On a busy machine a display that has just answered has been seen to
# refuse a new client for a moment: a game that found no display is
# started again while the deadline lasts.
start() {
    open_display "$1"
    local end=$((SECONDS + 120))
    while :; do
        rm -f "$out/$1.log"
        DISPLAY="${disp[$1]}" KALVOR_EVENT_LOG="$out/$1.log" "$game" >"$out/$1.txt" 2>"$out/$1.err" &
        pids+=($!)
        pid[$1]=$!
        while [ "$SECONDS" -lt "$end" ] && kill -0 "${pid[$1]}" 2>/dev/null; do
            find_window "$1" && break
            nap 0.2
        done
        [ -n "${wid[$1]:-}" ] && break
        # A game still running without a window found by the deadline is
        # ended first: waiting for it would hold the walk for ever.
        kill "${pid[$1]}" 2>/dev/null
        wait "${pid[$1]}" 2>/dev/null
        grep -q 'no display found' "$out/$1.err" 2>/dev/null && [ "$SECONDS" -lt "$end" ] ||
            fail "gave up waiting: the window of $1"
        wait_until 30 "the display of $1" display_answers "${disp[$1]}"
    done
    wait_until 120 "the menu of $1" logged "$1" '^shown erstwahl '
}

# on NAME COMMAND...: runs a helper of common.sh for the game NAME: on its
# own display, with its log, window and process.
on() { DISPLAY="${disp[$1]}" GAME_LOG="$out/$1.log" GAME_WID="${wid[$1]}" GAME_PID="${pid[$1]}" "${@:2}"; }

# click NAME X Y: clicks in the game's window (on its own display),
# through the guard of the clicks.
click() { on "$1" click_at "$2" "$3" || fail "the click at $2, $3 on $1 was not made"; }

# click_until NAME X Y WHAT COMMAND...: clicks until the command holds,
# again every 10 s (a click on a window still settling can be lost).
click_until() {
    local name="$1" x="$2" y="$3" what="$4"
    shift 4
    local end=$((SECONDS + 120)) next=0
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" && return 0
        if [ "$SECONDS" -ge "$next" ]; then
            click "$name" "$x" "$y"
            next=$((SECONDS + 10))
        fi
        nap 0.2
    done
    fail "gave up waiting: $what"
}

# click_for NAME X Y REGEX WHAT: clicks until one more line matching REGEX
# is in the game's log.
click_for() {
    local before
    before=$(matches "$1" "$4")
    more() { [ "$(matches "$1" "$2")" -gt "$3" ]; }
    click_until "$1" "$2" "$3" "$5" more "$1" "$4" "$before"
}

# The last place of a shown window: "x y w h".
place() { grep -E "^(shown|moved) $2 " "$out/$1.log" | tail -n 1 | cut -d' ' -f3-; }

drawn() { [ "$(convert "$1" -format '%[fx:mean>0.02]' info: 2>/dev/null)" = 1 ]; }
# shoot NAME FILE: a picture of the game's window, raised first.
shoot() {
    take() { DISPLAY="${disp[$1]}" import -window "${wid[$1]}" "$out/$2" 2>/dev/null && drawn "$out/$2"; }
    wait_until 30 "a picture of $1" take "$1" "$2"
}

# The chooser (Form2), a modal dialog centred on the 1024 x 768 desktop at
# 395, 314 (234 x 139; its list white, over the black backdrop below the
# menu). Its list's white tells that it is up, the backdrop's black that it
# is gone (the event log has its place, but the chooser of the provider and
# that of the session follow one another without a frame between them).
pixel() {
    DISPLAY="${disp[$1]}" import -window "${wid[$1]}" png:- 2>/dev/null | convert - -crop "1x1+$2+$3" +repage -format '%[hex:p{0,0}]' info: 2>/dev/null
}
chooser_up() { [ "$(pixel "$1" 495 400)" = FFFFFF ]; }
chooser_gone() { [ "$(pixel "$1" 495 400)" != FFFFFF ]; }

# click_chooser NAME X Y WHAT: clicks until the chooser is up.
click_chooser() { click_until "$1" "$2" "$3" "$4" chooser_up "$1"; }

# Picks row ROW (0 first) of the chooser's sorted list and presses "Ok".
choose_row() {
    local name="$1" row="$2" shot="$3"
    wait_until 60 "the chooser of $name" chooser_up "$name"
    shoot "$name" "$shot"
    click "$name" $((395 + 60)) $((314 + 8 + 13 * row))
    click "$name" $((395 + 34)) $((314 + 126))
}
