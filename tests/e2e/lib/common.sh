# Helpers for the end-to-end tests: start the game in the virtual display,
# find its window, click at desktop coordinates, take screenshots, and wait
# for what the game tells in its event log (KALVOR_EVENT_LOG: one line per
# window shown, hidden or moved, order of the shown windows, month begun,
# game started, speed, view and end; each written once it is on the
# screen). Nothing waits a fixed time: every wait has a deadline and ends
# as soon as its line or its condition is there.
#
# Every click goes through the guard below: while a game runs, its event
# windows (and the mini map an army's contact brings up) come up by
# themselves, wherever their layouts put them, and a click meant for the
# map or a window would land on them. So before a click the guard reads
# in the log which windows lie at the spot, and hides by a right click
# every one that came up by itself and that the walk has not waited for;
# after the click it looks whether such a window came up over the spot,
# hides it and, where the click waits for its answer, clicks again once
# the answer has not come.

# Seconds a wait may take before the test fails: long enough for a busy
# machine of two cores (making a world takes seconds there).
E2E_DEADLINE="${E2E_DEADLINE:-60}"

# nap SECONDS: a pause taken by the shell itself (a read that nothing
# answers), without starting a process as sleep does: the waits below
# pause many times a second.
exec {E2E_NAP_FD}<> <(:)
nap() { read -r -t "$1" -u "$E2E_NAP_FD" _ || :; }

# The walk's own steps (the commands of its script, not those of these
# helpers), each with the seconds since the walk began, go to steps.txt
# beside the game's log once a game was started: where a slow walk spent
# its time.
E2E_STEPS=""
trap '[ -z "$E2E_STEPS" ] || echo "$SECONDS $BASH_COMMAND" >>"$E2E_STEPS"' DEBUG

# The log's lines that the last wait has passed: a wait looks only at the
# lines after it, so a line from before an action is not taken for its
# answer.
LOG_SEEN=0
LOG_LINE=""

# The lines of the log written so far (a line still being written is not
# counted).
log_lines() { [ -f "$GAME_LOG" ] && wc -l < "$GAME_LOG" || echo 0; }

# Marks the lines so far as seen: the next wait looks only at newer lines.
mark() { LOG_SEEN=$(log_lines); }

# wait_for REGEX [SECONDS]: waits for a line after the seen ones that
# matches the extended regular expression; sets LOG_LINE to it and marks
# the lines up to it as seen. Fails when the deadline passes or the game
# ended.
# The log is read by the shell itself, without a process per look: a walk
# waits most of its time here, and the looks would otherwise take a tenth
# of a processor.
wait_for() {
    local end=$((SECONDS + ${2:-$E2E_DEADLINE})) i
    local -a lines
    while :; do
        lines=()
        [ -f "$GAME_LOG" ] && mapfile -t -s "$LOG_SEEN" lines <"$GAME_LOG" 2>/dev/null
        for i in "${!lines[@]}"; do
            if [[ "${lines[$i]}" =~ $1 ]]; then
                LOG_SEEN=$((LOG_SEEN + i + 1))
                LOG_LINE="${lines[$i]}"
                # A window whose coming the walk waited for is the walk's.
                [[ "$LOG_LINE" =~ ^shown\ ([^ ]+) ]] && E2E_AWAITED[${BASH_REMATCH[1]}]=$LOG_SEEN
                return 0
            fi
        done
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            echo "the game ended while waiting for \"$1\"" >&2
            return 1
        fi
        if [ $SECONDS -ge $end ]; then
            echo "no \"$1\" in the game's log within ${2:-$E2E_DEADLINE} s; its last lines:" >&2
            tail -n 5 "$GAME_LOG" >&2
            return 1
        fi
        nap 0.05
    done
}

# wait_since LINES REGEX [SECONDS]: as wait_for, looking at the lines
# after the first LINES of the log (a count taken before an action whose
# own waits may pass the line looked for).
wait_since() {
    LOG_SEEN="$1"
    shift
    wait_for "$@"
}

# wait_until SECONDS COMMAND...: runs the command until it succeeds, for
# at most that long.
wait_until() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        nap 0.1
    done
}

# Whether a window (its object name) is shown now, by the log. A window
# the walk found shown is the walk's (the guard leaves it).
is_shown() {
    local last
    last=$(grep -n -E "^(shown|hidden) $1( |\$)" "$GAME_LOG" | tail -n 1)
    [ "$(echo "$last" | cut -d: -f2 | cut -d' ' -f1)" = shown ] || return 1
    E2E_AWAITED[$1]=${last%%:*}
}

# The last place of a shown window: "x y w h".
window_place() {
    grep -E "^(shown|moved) $1 " "$GAME_LOG" | tail -n 1 | cut -d' ' -f3-
}

# ---- The guard of the clicks ---------------------------------------------------

# The windows that may come up by themselves while a game runs, on their
# own timers or on the world's news: every window of the event table, the
# mini map that an army's contact brings up and the nations' answers to
# the diplomats.
E2E_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
UNBIDDEN=" $(grep -o '\.window = W::[A-Za-z0-9_]*' "$E2E_SOURCE/events/event_windows.cpp" | sed 's/.*W:://' | tr '\n' ' ')kleinkarte diploevent "
[ "$(echo "$UNBIDDEN" | wc -w)" -gt 20 ] || echo "e2e: the event windows were not found in events/event_windows.cpp" >&2
# The windows the walk waited for or found shown: their "shown" line.
declare -A E2E_AWAITED=()
# What the guard saw come up over the last click's spot about the time
# of the click: named in a failing walk's message.
E2E_SUSPECT=""
# The last spot found clear: "LINES FRONT", the lines of the log then and
# the front window there (none: empty).
E2E_CLEARED=""

# windows_at X Y: the shown windows that hold the point, the front one
# first, by the log's last order of the shown windows: a line
# "NAME SHOWNLINE X Y W H" each.
windows_at() {
    awk -v px="$1" -v py="$2" -v n="$(log_lines)" '
        NR > n { exit }
        $1 == "shown" { at[$2] = NR }
        $1 == "shown" || $1 == "moved" { place[$2] = $3 " " $4 " " $5 " " $6 }
        $1 == "stack" { k = split($0, order, " ") }
        END {
            for (i = k; i >= 2; i--) {
                w = order[i]
                split(place[w], r, " ")
                if (px >= r[1] && px < r[1] + r[3] && py >= r[2] && py < r[2] + r[4]) print w, at[w], place[w]
            }
        }' "$GAME_LOG" 2>/dev/null
}

# The shown windows, the front one first: "NAME SHOWNLINE" a line; by the
# first LINES of the log when given (all written so far without).
shown_windows() {
    awk -v n="${1:-$(log_lines)}" '
        NR > n { exit }
        $1 == "shown" { at[$2] = NR }
        $1 == "stack" { k = split($0, order, " ") }
        END { for (i = k; i >= 2; i--) print order[i], at[order[i]] }' "$GAME_LOG" 2>/dev/null
}

# Hides every shown window that came up by itself and that the walk has
# not waited for: before pictures that are compared with others, and
# before a game is loaded whose event windows the walk waits for. A window
# hidden may make room for the next one (an adviser's next counsel), which
# may come up after the pass looked at the windows shown: so the pass runs
# again until it has hidden nothing (five passes at most). E2E_LOOKED
# keeps the lines of the log the last pass looked at: what came after
# them, the pass did not see.
E2E_LOOKED=0
hide_unbidden() {
    local name line pass hid
    for pass in 1 2 3 4 5; do
        hid=0
        E2E_LOOKED=$(log_lines)
        while read -r name line; do
            if unbidden "$name" "$line"; then
                echo "e2e: $name came up by itself; hiding it" >&2
                # One that the walk's windows cover wholly stays: it hides
                # nothing of them.
                if hide_window "$name"; then hid=1; else [ $? -eq 2 ] || return 1; fi
            fi
        done < <(shown_windows "$E2E_LOOKED")
        [ "$hid" -eq 1 ] || return 0
    done
}

# The front window at a point, by the log.
front_at() { windows_at "$1" "$2" | head -n 1 | cut -d' ' -f1; }

# Whether the window NAME, shown at line SHOWNLINE, came up by itself and
# the walk has not waited for it.
unbidden() {
    [ -n "$1" ] && [[ "$UNBIDDEN" == *" $1 "* ]] && [ "${E2E_AWAITED[$1]:-0}" != "$2" ]
}

# The size of the game's screen.
screen_size() {
    local size
    size=$(grep -m1 '^started ' "$GAME_LOG" 2>/dev/null | cut -d' ' -f2)
    echo "${size:-1024x768}" | tr x ' '
}

# hide_window NAME: hides the window by a right click on a point of it
# that no other window covers, and waits for its "hidden" line (status
# 2: every point of it is covered). The
# points tried first lie near its corners, on its frame; should a right
# click not hide it within 10 s, the next point is tried.
hide_window() {
    local name="$1" sw sh x y w h px py dx dy spot tried=0 n before stop end=$((SECONDS + E2E_DEADLINE))
    read -r sw sh < <(screen_size)
    while [ $SECONDS -lt $end ]; do
        is_hidden_now "$name" && return 0
        read -r x y w h < <(window_place "$name")
        n=0
        px=""
        for spot in "4 4" "$((w - 5)) 4" "4 $((h - 5))" "$((w - 5)) $((h - 5))" \
            "$((w / 2)) 4" "$((w / 2)) $((h - 5))" "4 $((h / 2))" "$((w - 5)) $((h / 2))" \
            "$((w / 4)) $((h / 4))" "$((w * 3 / 4)) $((h * 3 / 4))" "$((w / 2)) $((h / 2))"; do
            read -r dx dy <<<"$spot"
            n=$((n + 1))
            [ $n -gt $tried ] || continue
            if [ $((x + dx)) -ge 0 ] && [ $((x + dx)) -lt "$sw" ] && [ $((y + dy)) -ge 0 ] &&
                [ $((y + dy)) -lt "$sh" ] && [ "$(front_at $((x + dx)) $((y + dy)))" = "$name" ]; then
                px=$((x + dx))
                py=$((y + dy))
                break
            fi
        done
        tried=$n
        if [ -z "$px" ]; then
            echo "e2e: no point of $name ($x $y $w $h) in front took a right click" >&2
            return 2
        fi
        before=$(log_lines)
        pointer mousemove --window "$GAME_WID" "$px" "$py" click 3
        # Its "hidden" line, or that it went by itself meanwhile.
        stop=$((SECONDS + 10))
        while [ $SECONDS -lt $stop ]; do
            tail -n +$((before + 1)) "$GAME_LOG" | grep -q -E "^hidden $name\$" && return 0
            kill -0 "$GAME_PID" 2>/dev/null || return 1
            nap 0.05
        done
    done
    echo "e2e: $name did not go on a right click" >&2
    return 1
}
is_hidden_now() {
    [ "$(grep -E "^(shown|hidden) $1( |\$)" "$GAME_LOG" | tail -n 1 | cut -d' ' -f1)" = hidden ]
}

# clear_spot X Y: hides every window at the point that came up by itself
# and that the walk has not waited for, the front one first, until the
# front one there is the walk's (or none). With E2E_AIM naming a window,
# the click must meet that one: another window of the walk's in front
# there fails the walk, named.
clear_spot() {
    local x="$1" y="$2" name line rest tries=0
    E2E_SUSPECT=""
    while :; do
        E2E_CLEARED="$(log_lines)"
        read -r name line rest < <(windows_at "$x" "$y" | head -n 1)
        E2E_CLEARED="$E2E_CLEARED ${name:-}"
        if ! unbidden "${name:-}" "${line:-}"; then
            [ -z "${E2E_AIM:-}" ] || [ "${name:-}" = "$E2E_AIM" ] && return 0
            echo "e2e: the click at $x, $y meant for $E2E_AIM would meet ${name:-no window}" >&2
            return 1
        fi
        tries=$((tries + 1))
        if [ $tries -gt 20 ]; then
            echo "e2e: windows keep coming up at $x, $y" >&2
            return 1
        fi
        echo "e2e: $name ($rest) came up by itself over $x, $y; hiding it before the click" >&2
        hide_window "$name" || return 1
    done
}

# came_over X Y: true if a window that came up by itself lies in front at
# the point now, come up or brought to the front after the spot was found
# clear (so a click there may have met it); it is hidden, and named on the
# error stream. A window the click itself uncovered (it hid the front
# one) did not come over it: the next click's guard sees to it.
came_over() {
    local name line rest cleared front
    read -r name line rest < <(windows_at "$1" "$2" | head -n 1)
    unbidden "${name:-}" "${line:-}" || return 1
    read -r cleared front <<<"$E2E_CLEARED"
    if [ "${line:-0}" -le "${cleared:-0}" ] && [ -n "${front:-}" ] && [ "$front" != "$name" ] &&
        is_hidden_now "$front"; then
        return 1
    fi
    E2E_SUSPECT="$name came up over the click at $1, $2 about its time"
    echo "e2e: $E2E_SUSPECT; hiding it" >&2
    hide_window "$name"
    return 0
}

# came_and_went X Y: true if a window that came up by itself over the
# point after the spot was found clear is gone again: the click may have
# met it (a right click hides it) before came_over looked. It is named on
# the error stream.
came_and_went() {
    local cleared name
    read -r cleared _ <<<"$E2E_CLEARED"
    name=$(awk -v px="$1" -v py="$2" -v from="${cleared:-0}" -v n="$(log_lines)" -v unbidden="$UNBIDDEN" '
        NR > n { exit }
        NR <= from { next }
        $1 == "shown" && index(unbidden, " " $2 " ") && px >= $3 && px < $3 + $5 && py >= $4 && py < $4 + $6 {
            over[$2] = 1
        }
        $1 == "hidden" && over[$2] { print $2; exit }' "$GAME_LOG" 2>/dev/null)
    [ -n "$name" ] || return 1
    E2E_SUSPECT="$name came up over the click at $1, $2 about its time and went again"
    echo "e2e: $E2E_SUSPECT" >&2
}

# The last line of the log that begins with the word: its other words.
last_of() {
    grep -E "^$1( |\$)" "$GAME_LOG" | tail -n 1 | cut -d' ' -f2-
}

# Whether the X display (DISPLAY without an argument) answers a client.
display_answers() {
    DISPLAY="${1:-$DISPLAY}" timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1
}

# Starts the game in the background with its event log in the output
# folder; sets GAME_PID, GAME_WID, GAME_ERR and GAME_LOG, and returns once
# the first-choice menu is on the screen. The virtual display must answer
# first; a game that did not come up is started once more, and one that
# found no display (the display was not ready for it) again while the
# deadline lasts.
start_game() {
    local game="$1" out="$2" end
    GAME_ERR="$out/stderr.txt"
    GAME_LOG="$out/events${3:+-$3}.log"
    [ -n "$E2E_STEPS" ] || { E2E_STEPS="$out/steps.txt"; : >"$E2E_STEPS"; }
    end=$((SECONDS + E2E_DEADLINE))
    until display_answers; do
        [ $SECONDS -lt $end ] || { echo "the virtual display did not answer" >&2; return 1; }
        nap 0.1
    done
    # On a busy machine the display has been seen to refuse a new client
    # for a moment although it answered just before.
    local found_end=$((SECONDS + E2E_DEADLINE)) attempt=0
    while :; do
        attempt=$((attempt + 1))
        rm -f "$GAME_LOG"
        KALVOR_EVENT_LOG="$GAME_LOG" "$game" 2>"$GAME_ERR" &
        GAME_PID=$!
        GAME_WID=""
        LOG_SEEN=0
        E2E_AWAITED=()
        E2E_SUSPECT=""
        end=$((SECONDS + E2E_DEADLINE))
        while [ $SECONDS -lt $end ] && kill -0 "$GAME_PID" 2>/dev/null; do
            # This game's window: the window of a game ended just before
            # may still be on the display for a moment.
            GAME_WID=$(xdotool search --pid "$GAME_PID" --name '^Kalvor$' 2>/dev/null | head -n1)
            [ -n "$GAME_WID" ] && break
            nap 0.1
        done
        [ -n "$GAME_WID" ] && wait_for '^shown erstwahl ' && return 0
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
        GAME_WID=""
        if [ "$attempt" -gt 1 ]; then
            grep -q 'no display found' "$GAME_ERR" 2>/dev/null && [ $SECONDS -lt $found_end ] || break
        fi
        until display_answers; do
            [ $SECONDS -lt $found_end ] || break
            nap 0.1
        done
    done
    echo "the game's window did not appear" >&2
    cat "$GAME_ERR" >&2
    return 1
}

# Every picture is taken, and every xdotool command done, within a
# deadline: import and xdotool wait for their display without one, and a
# display that stops answering for a moment (a busy machine) would hold
# the walk past every deadline of its own. A picture not taken or a
# command not done fails like any other step the walk then waits on.
import() { timeout 20 import "$@"; }

# xdotool's pointer commands for the game's window; with E2E_RAISE set (a
# display that several games share) the window is raised first. The only
# way a button is pressed: the guarded helpers above and below call it.
pointer() {
    if [ -n "${E2E_RAISE:-}" ]; then
        timeout 20 xdotool windowraise "$GAME_WID" "$@"
    else
        timeout 20 xdotool "$@"
    fi
}

# xdotool for the walks: a press of a button past the guard (click,
# mousedown, mouseup) is refused and fails the walk's step, so that no
# walk can click where an event window may have come up; click_at,
# double_click_at, click_for, drag and drag_along press through the guard.
xdotool() {
    local word
    for word in "$@"; do
        case "$word" in
        click | mousedown | mouseup)
            echo "e2e: \"xdotool $*\" presses past the guard of the clicks: use click_at, drag or drag_along" >&2
            return 1
            ;;
        esac
    done
    timeout 20 xdotool "$@"
}

# Clicks at desktop coordinates of the game (the window shows the desktop
# unscaled on the 1280 x 1024 virtual screen), once the guard has cleared
# the spot; a window that came up over the spot meanwhile is hidden again
# (the caller sees whether the click took).
click_at() {
    clear_spot "$1" "$2" || return 1
    pointer mousemove --window "$GAME_WID" "$1" "$2" click "${3:-1}"
    came_over "$1" "$2" || true
}

# A double click (the help of what it meets), guarded like a click.
double_click_at() {
    clear_spot "$1" "$2" || return 1
    pointer mousemove --window "$GAME_WID" "$1" "$2" click --repeat 2 --delay 80 1
    came_over "$1" "$2" || true
}

# click_for REGEX X Y [BUTTON]: clicks and waits for the line that tells
# the click's effect. Should a window come up over the spot about the
# time of the click and the line not come within 10 s after, the click
# went to that window: it is made again.
click_for() { click_waiting once "$@"; }

# click_again_for REGEX X Y [BUTTON]: as click_for, for a click whose
# answer comes at once, made again every 10 s while its line has not come:
# the first click a freshly started game takes can be lost while its window
# settles on the display, and so can a click that lands while a busy
# machine's game is moving the view.
click_again_for() { click_waiting again "$@"; }

click_waiting() {
    local again="$1" want="$2" x="$3" y="$4" button="${5:-1}" end=$((SECONDS + E2E_DEADLINE)) clicked
    mark
    click_at "$x" "$y" "$button" || return 1
    clicked=$SECONDS
    while [ $SECONDS -lt $end ]; do
        wait_for "$want" 1 2>/dev/null && return 0
        kill -0 "$GAME_PID" 2>/dev/null || break
        # A window that came up over the spot within 10 s of the click (a
        # busy machine's game may take the click late) may have taken it;
        # so may one that came up and went again before the guard looked
        # (a right click hides it).
        if [ $((SECONDS - clicked)) -le 10 ] &&
            { came_over "$x" "$y" || { [ "$again" = once ] && came_and_went "$x" "$y"; }; } &&
            [ "$again" = once ]; then
            again=lost
            clicked=$SECONDS
        fi
        if [ "$again" != once ] && [ $((SECONDS - clicked)) -ge 10 ]; then
            echo "e2e: no \"$want\" 10 s after the click at $x, $y; clicking again" >&2
            click_at "$x" "$y" "$button" || return 1
            clicked=$SECONDS
            [ "$again" = lost ] && again=once
        fi
    done
    wait_for "$want" 1
}

# wheel_at X Y COUNT: turns the wheel COUNT steps down at the point, the
# spot guarded like a click's.
wheel_at() {
    clear_spot "$1" "$2" || return 1
    pointer mousemove --window "$GAME_WID" "$1" "$2" click --repeat "$3" --delay 20 5
}

# Moves the pointer without clicking.
move_to() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2"
}

# Whether a point lies on the game's screen.
on_screen() {
    local sw sh
    read -r sw sh < <(screen_size)
    [ "$1" -ge 0 ] && [ "$1" -lt "$sw" ] && [ "$2" -ge 0 ] && [ "$2" -lt "$sh" ]
}

# Press at one point and release at another (window coordinates; the
# release may lie outside the window, in screen coordinates then). Both
# ends are guarded: what lies under the release may take what is let go.
drag() {
    clear_spot "$1" "$2" || return 1
    if on_screen "$5" "$6"; then clear_spot "$5" "$6" || return 1; fi
    pointer mousemove --window "$GAME_WID" "$1" "$2" mousedown 1 \
        mousemove --window "$GAME_WID" "$3" "$4" mousemove "$5" "$6" mouseup 1
}

# drag_along X0 Y0 X1 Y1 ... XN YN: a press at the first point, the
# pointer moved through the others and let go at the last (all in window
# coordinates), both ends guarded.
drag_along() {
    local points=("$@") n=$# moves=() i
    clear_spot "$1" "$2" || return 1
    clear_spot "${points[n - 2]}" "${points[n - 1]}" || return 1
    for ((i = 2; i < n; i += 2)); do moves+=(mousemove --window "$GAME_WID" "${points[i]}" "${points[i + 1]}"); done
    pointer mousemove --window "$GAME_WID" "$1" "$2" mousedown 1 "${moves[@]}" mouseup 1
}

screenshot() {
    import -window root "$1"
}

# The game's window alone, so that pictures are in the game's coordinates.
shot() {
    import -window "$GAME_WID" "$1"
}

# clear_shot FILE: a picture to be measured or compared: the event windows
# that came up by themselves are hidden first, so that none lies over
# what is measured. One of them may come up (the advice comes every 20 s
# of real time, also while the game stands still) or go after the look
# for them and before the picture is taken, and lie in one picture of a
# pair and not in the other: the picture counts only when the log tells
# of no such window shown, hidden, moved or restacked (see stirred) from
# the look until after the picture, and is taken again otherwise (until
# the deadline, E2E_SHOT_DEADLINE seconds if set).
clear_shot() {
    local end=$((SECONDS + ${E2E_SHOT_DEADLINE:-$E2E_DEADLINE})) what
    while :; do
        hide_unbidden || return 1
        between_look_and_shot "$1"
        shot "$1" || return 1
        what=$(stirred "$E2E_LOOKED")
        [ -n "$what" ] || return 0
        if [ $SECONDS -ge $end ]; then
            echo "e2e: no picture $(basename "$1") without a window coming or going meanwhile" \
                "within ${E2E_SHOT_DEADLINE:-$E2E_DEADLINE} s; the last time $what" >&2
            return 1
        fi
        echo "e2e: $what between the look for such windows and the picture $(basename "$1"); taking it again" >&2
    done
}
# between_look_and_shot FILE: nothing; the library's own walk (shot_guard)
# redefines it to bring a window up, or hide one, at that moment.
between_look_and_shot() { :; }

# stirred LINES: what the log tells after its first LINES of a window that
# may come up by itself (whether the walk waited for it or not): shown,
# hidden, moved, or other windows in front of it than before (it was
# brought to the front while shown, or one in front of it went); empty
# when nothing.
stirred() {
    awk -v from="$1" -v unbidden="$UNBIDDEN" '
        # The windows in front of w by a stack line ("-": w is not in it).
        function front(line, w,   a, n, i, s, seen) {
            n = split(line, a, " ")
            for (i = 2; i <= n; i++) {
                if (seen) s = s " " a[i]
                if (a[i] == w) seen = 1
            }
            return seen ? s : "-"
        }
        NR <= from { if ($1 == "stack") last = $0; next }
        ($1 == "shown" || $1 == "hidden" || $1 == "moved") && index(unbidden, " " $2 " ") {
            print $2, ($1 == "shown" ? "came up" : $1 == "hidden" ? "went" : "moved")
            exit
        }
        $1 == "stack" {
            for (i = 2; i <= NF; i++)
                if (index(unbidden, " " $i " ") && front($0, $i) != front(last, $i)) {
                    print $i, "changed its place among the windows"
                    exit
                }
            last = $0
        }' "$GAME_LOG" 2>/dev/null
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

# fail MESSAGE: tells what went wrong under the walk's name (E2E_NAME) and
# names a window that came up over the last click's spot about the time of
# the click; ends the game, shows what it wrote to its error stream and
# ends the walk.
fail() {
    echo "$E2E_NAME: $*${E2E_SUSPECT:+ ($E2E_SUSPECT)}" >&2
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    cat "$GAME_ERR" >&2
    exit 1
}

# Whether rectangle $3 of the screenshots $1 and $2 differs.
differs() { [ "$(differing "$1" "$2" "$3")" -gt 0 ]; }
# Takes screenshot $1 (through the guard of clear_shot) and tells whether
# its rectangle $2 differs from the one of screenshot $3 (for wait_until).
shows_change() { clear_shot "$1" && differs "$1" "$3" "$2"; }

# The new game from the first-choice menu on the default settings:
# "Singleplayer" (the menu at 400, 200, the button at 16, 16), "Start The
# Game" (the basic settings at 162, 165, the button at 400, 257) and the
# nation story's "Close" (the window at 98, 72, the button at 244, 384).
# With E2E_EVENTS=max every event frequency of the extended settings is
# set to its highest first (see event_frequencies_max). Returns once the
# game's main map is on the screen.
begin_game() {
    click_again_for '^shown starteinstellungen ' 524 228 || return 1
    if [ "${E2E_EVENTS:-}" = max ]; then event_frequencies_max || return 1; fi
    click_for '^shown nationtext ' 627 433 || return 1
    click_for '^started ' 390 468 || return 1
    wait_for '^shown Hauptkarte2 '
}

# Every event frequency at its highest, by clicks as a person makes them:
# "General Extended Settings" of the basic settings (at 45, 232) shows the
# extended settings (204, 114); "Many" is the third button of each of its
# four groups (relatives, other characters, inventions, economy; the
# groups at 45, 157, 269 and 381, 260, the button at 8, 50 in each), and
# "Back" (405, 352) returns to the basic settings. Each button's circle
# is seen to change.
event_frequencies_max() {
    local dir="${E2E_SHOTS:-$(dirname "$GAME_LOG")}" group x
    click_for '^shown auswahl3 204 114 ' 287 408 || return 1
    move_to 700 700
    clear_shot "$dir/extended-settings.png" || return 1
    for group in 45 157 269 381; do
        x=$((204 + group + 8))
        click_at $((x + 7)) $((114 + 260 + 50 + 8)) || return 1
        move_to 700 700
        wait_until 10 shows_change "$dir/extended-settings-many.png" "14x14+$x+$((114 + 260 + 50 + 1))" \
            "$dir/extended-settings.png" || { echo "the \"Many\" of the group at $group did not take" >&2; return 1; }
    done
    click_for '^hidden auswahl3' $((204 + 405 + 38)) $((114 + 352 + 12))
}

# The game speed by the options window (251, 128 on the 1024 x 768 screen):
# the options icon of the tool bar (971, 713) shows it; its speed bar
# (403, 248, 81 x 16) steps the speed from 0 (pause) to 3 (triple): its
# arrows (410 and 476, 256) step it by one, and its 16-pixel thumb, which
# stands at 419 + 11 N for speed N, is dragged to the speed wanted in one
# gesture (to the arrow at either end for the pause and the triple
# speed), so that the game stands still at once: stepping down press by
# press lets a busy machine's game play on for months, and take away what
# the walk is to look at. The thumb is pressed on its left part: a
# contact of the player's armies brings the mini map up in front at 460,
# 28, over the bar's right part, and it may come up between the guard's
# look and the press. A drag that did not take is made again (a window
# that came over the spot may have met it); should the drags not take
# (the bar's top lowered for a slow machine places the thumb elsewhere),
# the arrows step the rest. A right click on its title hides the window
# again (set_speed N open leaves it shown).
set_speed() {
    local want="$1" now x to
    hide_minimap || return 1
    is_shown optionen || click_for '^shown optionen ' 992 740 || return 1
    for _ in 1 2 3; do
        now=$(last_of speed)
        [ "$now" -ne "$want" ] || break
        x=$((422 + 11 * now))
        case "$want" in 0) to=410 ;; 3) to=476 ;; *) to=$((427 + 11 * want)) ;; esac
        options_in_front $x 256 && options_in_front $to 256 || return 1
        E2E_AIM=optionen drag_along $x 256 $(((x + to) / 2)) 256 $to 256 || return 1
        wait_until 10 dragged "$want" $x || true
    done
    for _ in $(seq 1 20); do
        now=$(last_of speed)
        [ "$now" -eq "$want" ] && break
        echo "e2e: the speed bar's thumb left the speed at $now; stepping it" >&2
        hide_minimap || return 1
        if [ "$now" -lt "$want" ]; then x=476; else x=410; fi
        options_in_front $x 256 || return 1
        mark
        E2E_AIM=optionen click_at $x 256 || return 1
        wait_for "^(speed |jump |shown kleinkarte )" || return 1
    done
    [ "$(last_of speed)" -eq "$want" ] || { echo "the speed stays at $(last_of speed)" >&2; return 1; }
    # "open" leaves the options window shown (an event window due at once
    # may come up over its title).
    [ "${2:-}" = open ] && return 0
    hide_minimap || return 1
    options_in_front 451 148 || return 1
    E2E_AIM=optionen click_for '^hidden optionen' 451 148 3
}
# dragged SPEED X: the drag from the thumb's spot X set the speed, or a
# window came over that spot (the press may have met it).
dragged() { [ "$(last_of speed)" -eq "$1" ] || came_over "$2" 256 || came_and_went "$2" 256; }

# options_in_front X Y: the options window in front at its point: a
# window the walk waited for may have come over it, and the options icon
# of the tool bar brings it to the front again.
options_in_front() {
    clear_spot "$1" "$2" || return 1
    [ "$(front_at "$1" "$2")" = optionen ] && return 0
    E2E_AIM=hauptkarte click_at 992 740 || return 1
    wait_until 10 in_front optionen "$1" "$2" || { echo "the options window did not come to the front" >&2; return 1; }
}
# in_front NAME X Y: whether the window is the front one at the point.
in_front() { [ "$(front_at "$2" "$3")" = "$1" ]; }

# Hides the mini map by a right click on its owner line, if it is shown.
hide_minimap() {
    is_shown kleinkarte || return 0
    local x y
    read -r x y _ < <(window_place kleinkarte)
    click_again_for '^hidden kleinkarte' $((x + 88)) $((y + 261)) 3
}

# ---- Saved games made to order ----------------------------------------------
# A walk brings an event at a time of its choosing by setting lines of a
# saved game (tests/savegame/*_save_lines_test.cpp hold every line a walk
# sets). The realm's year begins anew (the yearly turn's step 1) every 47
# steps of the yearly turn's timer, about every 20 s at triple speed,
# and lets most event windows lapse; the game's months keep a clock of
# their own. A walk that waits for such a window therefore loads a game
# whose realm's year it knows, running at once, with the timers that
# matter due at fixed times (their remaining waits in the trailer,
# counted from its mark).
E2E_LINE_SPEED=1746250
E2E_LINE_TURN_STEP=1745701
E2E_AFTER_MARK_WORLD_TURN=76110

# set_line FILE LINE VALUE: the line's value, its CR LF kept.
set_line() { sed -i "$2s/.*/$3\r/" "$1"; }

# at_turn_step FILE STEP: the saved game stands at that step of the yearly
# turn (1: the realm's year has just begun; 0: it begins at the next step).
at_turn_step() { set_line "$1" "$E2E_LINE_TURN_STEP" "$2"; }

# runs_at_once FILE [AFTER-MARK WAIT]...: the saved game runs at triple
# speed once loaded, its world turn (which clears the year's events) a
# whole interval off, and each timer named by its line after the mark due
# after the wait given (ms).
runs_at_once() {
    local file="$1" mark
    shift
    mark=$(grep -n -m1 -a '^KALVOR-TRAILER 1' "$file" | cut -d: -f1)
    [ -n "$mark" ] || { echo "no trailer in $file" >&2; return 1; }
    set_line "$file" "$E2E_LINE_SPEED" 3
    set_line "$file" $((mark + E2E_AFTER_MARK_WORLD_TURN)) 20000
    while [ $# -ge 2 ]; do
        set_line "$file" $((mark + $1)) "$2"
        shift 2
    done
}

# The options window (251, 128 on the 1024 x 768 screen), shown by the tool
# bar's options icon (971, 713): "Save Game" (451, 196) writes
# savegame.sav in the working directory, "Load Game" (451, 228) reads it;
# a right click on its title (451, 148) hides the window.
saved_file() { [ -s savegame.sav ]; }

# save_game FILE: saves the game through the options window and keeps the
# saved game as FILE.
save_game() {
    rm -f savegame.sav
    click_for '^shown optionen ' 992 740 || return 1
    E2E_AIM=optionen click_at 451 196 || return 1
    wait_until 60 saved_file || { echo "no savegame.sav after Save Game" >&2; return 1; }
    click_for '^hidden optionen' 451 148 3 || return 1
    cp savegame.sav "$1"
}

# write_walk_save GAME OUT KIND FILE: writes the saved game KIND made to
# order for a walk (tools/walk_saves/, beside the game GAME) as FILE; what
# the writer says goes to OUT/save-writer.txt, and to the error stream
# when it fails.
write_walk_save() {
    "$(dirname "$1")/kalvor-walk-saves" "$3" "$4" >"$2/save-writer.txt" 2>&1 && return 0
    cat "$2/save-writer.txt" >&2
    echo "the saved game $3 could not be written" >&2
    return 1
}

# begin_paused_and_load: a new game begun and paused in its first month
# (so that it raises no event before the load), then savegame.sav loaded
# over it; LOADED_FROM as load_game leaves it.
begin_paused_and_load() {
    begin_game || return 1
    wait_for '^month 1 700$' || return 1
    set_speed 0 || return 1
    load_game '^month '
}

# first_counsel: begin_paused_and_load of the counsel's saved game
# (write_walk_save ... counsel), then waits for the first advice since
# before the load (it may come before the options window went).
first_counsel() {
    begin_paused_and_load || return 1
    LOG_SEEN=$LOADED_FROM
    wait_for '^shown beratung ' 120
}

# load_game REGEX: loads savegame.sav through the options window, waits
# for a line of the loaded game that matches REGEX and hides the window.
# LOADED_FROM keeps the lines of the log before the load: what the loaded
# game brought at once may come before the options window went.
load_game() {
    click_for '^shown optionen ' 992 740 || return 1
    mark
    LOADED_FROM=$LOG_SEEN
    E2E_AIM=optionen click_at 451 228 || return 1
    wait_for "$1" || return 1
    click_for '^hidden optionen' 451 148 3
}

# load_saved FILE: loads the saved game FILE through the options window,
# which stays shown: a game that runs at once may bring the window the
# walk waits for over its title, where the right click that hides it
# would meet that window; and the pause that follows needs it shown. The
# windows of the game before that came up by themselves go first, so that
# the loaded game's come up anew. The load itself leaves no line: what it
# brought shows once the game runs.
load_saved() {
    hide_unbidden || return 1
    cp "$1" savegame.sav
    click_for '^shown optionen ' 992 740 || return 1
    E2E_AIM=optionen click_at 451 228
}

# still_shown WINDOW [SINCE]: the window is shown once the game stands
# still; else the walk fails, and tells whether it came and went (after
# the first SINCE lines of the log) before the game stood still.
still_shown() {
    is_shown "$1" && return 0
    tail -n +$((${2:-0} + 1)) "$GAME_LOG" | grep -q "^hidden $1\$" &&
        fail "$1 went again before the game stood still"
    fail "$1 is not shown"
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
        nap 0.1
    done
    wait "$GAME_PID"
}
