# Helpers for the end-to-end tests: start the game in the virtual display,
# find its window, click at desktop coordinates, take screenshots, and wait
# for what the game tells in its event log (KALVOR_EVENT_LOG: one line per
# window shown, hidden or moved, month begun, game started, speed, view and
# end; each written once it is on the screen). Nothing waits a fixed time:
# every wait has a deadline and ends as soon as its line or its condition
# is there.

# Seconds a wait may take before the test fails: long enough for a busy
# machine of two cores (making a world takes seconds there).
E2E_DEADLINE="${E2E_DEADLINE:-60}"

# The log's lines that the last wait has passed: a wait looks only at the
# lines after it, so a line from before an action is not taken for its
# answer.
LOG_SEEN=0
LOG_LINE=""

log_lines() { [ -f "$GAME_LOG" ] && wc -l < "$GAME_LOG" || echo 0; }

# Marks the lines so far as seen: the next wait looks only at newer lines.
mark() { LOG_SEEN=$(log_lines); }

# wait_for REGEX [SECONDS]: waits for a line after the seen ones that
# matches the extended regular expression; sets LOG_LINE to it and marks
# the lines up to it as seen. Fails when the deadline passes or the game
# ended.
wait_for() {
    local end=$((SECONDS + ${2:-$E2E_DEADLINE})) found
    while :; do
        found=$(tail -n +$((LOG_SEEN + 1)) "$GAME_LOG" 2>/dev/null | grep -n -m1 -E -- "$1")
        if [ -n "$found" ]; then
            LOG_SEEN=$((LOG_SEEN + ${found%%:*}))
            LOG_LINE="${found#*:}"
            return 0
        fi
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            echo "the game ended while waiting for \"$1\"" >&2
            return 1
        fi
        if [ $SECONDS -ge $end ]; then
            echo "no \"$1\" in the game's log within ${2:-$E2E_DEADLINE} s; its last lines:" >&2
            tail -n 5 "$GAME_LOG" >&2
            return 1
        fi
        sleep 0.05
    done
}

# wait_until SECONDS COMMAND...: runs the command until it succeeds, for
# at most that long.
wait_until() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}

# Whether a window (its object name) is shown now, by the log.
is_shown() {
    [ "$(grep -E "^(shown|hidden) $1( |\$)" "$GAME_LOG" | tail -n 1 | cut -d' ' -f1)" = shown ]
}

# The last place of a shown window: "x y w h".
window_place() {
    grep -E "^(shown|moved) $1 " "$GAME_LOG" | tail -n 1 | cut -d' ' -f3-
}

# The last line of the log that begins with the word: its other words.
last_of() {
    grep -E "^$1( |\$)" "$GAME_LOG" | tail -n 1 | cut -d' ' -f2-
}

# Starts the game in the background with its event log in the output
# folder; sets GAME_PID, GAME_WID, GAME_ERR and GAME_LOG, and returns once
# the first-choice menu is on the screen. The virtual display must answer
# first; a game that found no display (the display was not ready for it)
# is started once more.
start_game() {
    local game="$1" out="$2" end
    GAME_ERR="$out/stderr.txt"
    GAME_LOG="$out/events${3:+-$3}.log"
    end=$((SECONDS + E2E_DEADLINE))
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || { echo "the virtual display did not answer" >&2; return 1; }
        sleep 0.1
    done
    for attempt in 1 2; do
        rm -f "$GAME_LOG"
        KALVOR_EVENT_LOG="$GAME_LOG" "$game" 2>"$GAME_ERR" &
        GAME_PID=$!
        GAME_WID=""
        LOG_SEEN=0
        end=$((SECONDS + E2E_DEADLINE))
        while [ $SECONDS -lt $end ] && kill -0 "$GAME_PID" 2>/dev/null; do
            # This game's window: the window of a game ended just before
            # may still be on the display for a moment.
            GAME_WID=$(xdotool search --pid "$GAME_PID" --name '^Kalvor$' 2>/dev/null | head -n1)
            [ -n "$GAME_WID" ] && break
            sleep 0.1
        done
        [ -n "$GAME_WID" ] && wait_for '^shown erstwahl ' && return 0
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
        GAME_WID=""
    done
    echo "the game's window did not appear" >&2
    cat "$GAME_ERR" >&2
    return 1
}

# Clicks at desktop coordinates of the game (the window shows the desktop
# unscaled on the 1280 x 1024 virtual screen).
click_at() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2" click "${3:-1}"
}

# click_for REGEX X Y [BUTTON]: clicks and waits for the line that tells
# the click's effect.
click_for() {
    local want="$1"
    shift
    mark
    click_at "$@"
    wait_for "$want"
}

# click_again_for REGEX X Y [BUTTON]: as click_for, for a click whose
# answer comes at once, made again every 10 s while its line has not come:
# the first click a freshly started game takes can be lost while its window
# settles on the display, and so can a click that lands while a busy
# machine's game is moving the view.
click_again_for() {
    local want="$1" x="$2" y="$3" button="${4:-1}" end=$((SECONDS + E2E_DEADLINE))
    mark
    while [ $SECONDS -lt $end ]; do
        click_at "$x" "$y" "$button"
        wait_for "$want" 10 2>/dev/null && return 0
        kill -0 "$GAME_PID" 2>/dev/null || break
        echo "no \"$want\" 10 s after the click; clicking again" >&2
    done
    wait_for "$want" 1
}

# Moves the pointer without clicking.
move_to() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2"
}

# Press at one point and release at another (window coordinates; the
# release may lie outside the window, in screen coordinates then).
drag() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2" mousedown 1 \
        mousemove --window "$GAME_WID" "$3" "$4" mousemove "$5" "$6" mouseup 1
}

screenshot() {
    import -window root "$1"
}

# The game's window alone, so that pictures are in the game's coordinates.
shot() {
    import -window "$GAME_WID" "$1"
}

# Pixels of colour $3 in rectangle $2 of picture $1.
pixels_of() {
    convert "$1" -crop "$2" +repage -fill "#010203" -opaque "$3" -fill white +opaque "#010203" \
        -fill black -opaque "#010203" -negate -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Number of pixels that differ between the same rectangle of two pictures
# (the whole pictures without a rectangle).
differing() {
    if [ -n "${3:-}" ]; then
        compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
    else
        compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
    fi
}

# fail MESSAGE: tells what went wrong under the walk's name (E2E_NAME),
# ends the game, shows what it wrote to its error stream and ends the walk.
fail() {
    echo "$E2E_NAME: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    cat "$GAME_ERR" >&2
    exit 1
}

# Whether rectangle $3 of the screenshots $1 and $2 differs.
differs() { [ "$(differing "$1" "$2" "$3")" -gt 0 ]; }
# Takes screenshot $1 and tells whether its rectangle $2 differs from the
# one of screenshot $3 (for wait_until).
shows_change() { shot "$1" && differs "$1" "$3" "$2"; }

# The new game from the first-choice menu on the default settings:
# "Singleplayer" (the menu at 400, 200, the button at 16, 16), "Start The
# Game" (the basic settings at 162, 165, the button at 400, 257) and the
# nation story's "Close" (the window at 98, 72, the button at 244, 384).
# Returns once the game's main map is on the screen.
begin_game() {
    click_again_for '^shown starteinstellungen ' 524 228 || return 1
    click_for '^shown nationtext ' 627 433 || return 1
    click_for '^started ' 390 468 || return 1
    wait_for '^shown Hauptkarte2 '
}

# The game speed by the options window (251, 128 on the 1024 x 768 screen):
# the options icon of the tool bar (971, 713) shows it; its speed bar's
# arrows (152 and 225, 120) step the speed from 0 (pause) to 3 (triple);
# a right click on its title hides it again (set_speed N open leaves it
# shown). While the game runs, a
# contact of the player's armies may bring the mini map up in front of the
# right arrow: it is hidden, and a press it took is made again.
set_speed() {
    local want="$1" now x fresh=0
    hide_minimap || return 1
    if ! is_shown optionen; then
        click_for '^shown optionen ' 992 740 || return 1
        fresh=1
    fi
    for _ in $(seq 1 20); do
        now=$(last_of speed)
        [ "$now" -eq "$want" ] && break
        hide_minimap || return 1
        if [ "$now" -lt "$want" ]; then x=476; else x=410; fi
        # An offer or event window of the running year may have come over
        # the options window: its tool bar icon brings it to the front
        # (not straight after the icon opened it, which would be a double
        # click on the icon).
        [ "$fresh" -eq 1 ] || click_at 992 740
        fresh=0
        mark
        click_at $x 256
        wait_for "^(speed |jump |shown kleinkarte )" || return 1
    done
    [ "$(last_of speed)" -eq "$want" ] || { echo "the speed stays at $(last_of speed)" >&2; return 1; }
    # "open" leaves the options window shown (an event window due at once
    # may come up over its title).
    [ "${2:-}" = open ] && return 0
    hide_minimap || return 1
    click_for '^hidden optionen' 451 148 3
}

# Hides the mini map by a right click on its owner line, if it is shown.
hide_minimap() {
    is_shown kleinkarte || return 0
    local x y
    read -r x y _ < <(window_place kleinkarte)
    click_again_for '^hidden kleinkarte' $((x + 88)) $((y + 261)) 3
}

# Waits up to the deadline for the game to end; prints its exit status.
wait_exit() {
    local end=$((SECONDS + E2E_DEADLINE))
    while kill -0 "$GAME_PID" 2>/dev/null; do
        if [ $SECONDS -ge $end ]; then
            kill "$GAME_PID"
            echo "the game did not end" >&2
            return 1
        fi
        sleep 0.1
    done
    wait "$GAME_PID"
}
