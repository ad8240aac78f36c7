#!/usr/bin/env bash
set -u
game="$1"
out="$2"
rm -f "$out"/*.txt "$out"/*.log "$out"/*.err "$out"/*.png "$out"/*.display
# The guard of the clicks (common.sh's click_at) and the helpers of the
# walks with several games.
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/network_games.sh"

# Nothing tells the joining game where the host is, and both use the
# game's own port (the namespace is this walk's alone).
unset KALVOR_NET_HOSTS KALVOR_NET_PORT KALVOR_NET KALVOR_NET_PROVIDER

# The host plays on this script's display: it must answer first.
wait_until 30 "the host's display $DISPLAY" display_answers

# Through the guard of the clicks, on the game's own display: a double
# click, and a right click (which hides a window).
double_click() { on "$1" double_click_at "$2" "$3" || fail "the double click at $2, $3 on $1 was not made"; }
right_click() { on "$1" click_at "$2" "$3" 3 || fail "the right click at $2, $3 on $1 was not made"; }
# Real key presses into the game's window.
keys() { DISPLAY="${disp[$1]}" xdotool "${@:2}" || fail "the keys \"${*:2}\" did not reach $1"; }

# The session chooser with its address row stands centred at 395, 272
# (234 x 224): its list at the top (the first row at 280, white while
# empty, blue once chosen), "Ok" at 34, 126, the address at 75, 168,
# "Search" at 198, 168 and the line that says how the search went at
# 2, 183 (230 x 39) of it.
CHOOSER="395 272 234 224"
list_empty() { [ "$(pixel "$1" 500 280)" = FFFFFF ]; }
first_chosen() { [ "$(pixel "$1" 500 280)" = 0A246A ]; }
address_row_up() { [ "$(place "$1" Form2)" = "$CHOOSER" ] && [ "$(pixel "$1" 470 440)" = FFFFFF ] && list_empty "$1"; }
# said NAME BEFORE NOW: takes picture NOW once the chooser's message line
# differs from the one in picture BEFORE.
said() {
    local before="$2" now="$3"
    take_said() {
        DISPLAY="${disp[$1]}" import -window "${wid[$1]}" "$out/$now" 2>/dev/null &&
            [ "$(differing "$out/$before" "$out/$now" "226x36+397+456")" -gt 0 ]
    }
    wait_until 60 "a new message in the chooser of $1" take_said "$1"
}

# The line number of the first line of a game's log after its first
# SKIP lines that matches; empty when none does.
line_of() { awk -v skip="$2" -v re="$3" 'NR > skip && $0 ~ re { print NR; exit }' "$out/$1.log"; }

# The menu at 400, 200: "Host Multiplayer" at 16, 56, "Join Multiplayer"
# at 128, 56, "Proceed" at 16, 96. The provider chooser lists "Local
# Network" first, then "This Computer".
host_by_clicks() {
    click_chooser "$1" 468 268 "the provider chooser of $1"
    choose_row "$1" 0 "$1-chooser.png"
    wait_until 60 "the session of $1" chooser_gone "$1"
    shoot "$1" "$1-waiting.png"
}
# join_chooser: "Join Multiplayer" and the "Local Network": the call on
# the local network finds nobody (half a second), and the session chooser
# comes all the same, with the row for an address.
join_chooser() {
    click_chooser join 580 268 "the provider chooser of the joining game"
    choose_row join 0 join-provider.png
    wait_until 60 "the session chooser with its address row" address_row_up join
}

# A game that the player finds, and whose host ends it before "Ok": the
# join waits for a host that has gone. Meanwhile the joining game stays
# live: a double click on the chooser opens the help and the chooser steps
# aside, while the join still waits; then the player is told, with the
# code and in plain words, and the menu stands as before.
start gone
host_by_clicks gone
start join
join_chooser
shoot join join-before-gone.png
click join 470 440
keys join type --delay 40 '127.0.0.1'
keys join key Return
wait_until 60 "the game of the host that goes in the list" first_chosen join
kill "${pid[gone]}"
# Ended, or ended and not yet taken by this script (a zombie).
stopped() { ! kill -0 "${pid[gone]}" 2>/dev/null || [[ "$(ps -o stat= -p "${pid[gone]}")" == Z* ]]; }
wait_until 60 "the end of the game that hosted" stopped
wait "${pid[gone]}" 2>/dev/null
before=$(wc -l <"$out/join.log")
# "Ok", then at once the double click on the caption of the address.
click join $((395 + 34)) $((272 + 126))
double_click join 470 421
help_line() { [ -n "$(line_of join "$before" '^shown help ')" ]; }
wait_until 60 "the help while the join waits" help_line
aside_line() { [ -n "$(line_of join "$before" '^moved Form2 ')" ]; }
wait_until 60 "the chooser beside the help while the join waits" aside_line
shoot join join-waiting-for-gone.png
gone_text='^message Open Failed :80AA0005 - The host did not answer\. It may have closed its game\.$'
told() { [ -n "$(line_of join "$before" "$gone_text")" ]; }
wait_until 60 "the host's silence told" told
box_line=$(line_of join "$before" '^shown MessageBox ')
[ "$(line_of join "$before" '^shown help ')" -lt "$box_line" ] ||
    fail "the help came up only after the failure: the game did not answer while the join waited"
[ "$(line_of join "$before" '^moved Form2 ')" -lt "$box_line" ] ||
    fail "the chooser stepped aside only after the failure"
logged join '^hidden Form2$' || fail "the chooser stayed up after the failure"
shoot join join-gone-told.png
# The message box's "OK" (75 x 25 at its middle, 60 below its top), then
# the help put away by a right click on its frame.
read -r bx by bw _ < <(place join MessageBox)
click_for join $((bx + bw / 2)) $((by + 72)) '^hidden MessageBox$' "the message put away"
read -r hx hy _ < <(place join help)
right_click join $((hx + 4)) $((hy + 4))
wait_until 60 "the help put away" logged join '^hidden help$'
shoot join join-menu-again.png

start host
host_by_clicks host

join_chooser
shoot join join-nothing-found.png

# A port out of range: the window says so, and the list stays empty. The
# address typed before is wiped first.
click join 470 440
keys join key --delay 20 End
keys join key --delay 20 --repeat 20 BackSpace
keys join type --delay 40 'mill:99999'
click join 593 440
said join join-nothing-found.png join-bad-port.png
list_empty join || fail "a game was listed for an address that is none"

# The host's number typed over it (Ctrl+A selects all the field holds),
# and Enter: the host's game is listed and chosen.
keys join key --delay 20 ctrl+a
keys join type --delay 40 '127.0.0.1'
keys join key Return
wait_until 60 "the host's game in the list" first_chosen join
said join join-bad-port.png join-found.png

# A double click on the chooser's caption of the address opens the help on
# the network game; the chooser steps below it.
helps=$(matches join '^shown help ')
double_click join 470 421
more_help() { [ "$(matches join '^shown help ')" -gt "$helps" ]; }
wait_until 60 "the help in the joining game" more_help
moved_aside() { [ "$(place join Form2)" != "$CHOOSER" ]; }
wait_until 60 "the chooser beside the help" moved_aside
shoot join join-help.png
# The help stands in front of the first-choice menu (at 400, 200), which
# stays on top, where the two overlap.
read -r hx hy _ < <(place join help)
ox=$(((hx > 400 ? hx : 400) + 8)) oy=$(((hy > 200 ? hy : 200) + 8))
[ "$(on join front_at "$ox" "$oy")" = help ] || fail "the help lies under the first-choice menu at $ox, $oy"
read -r cx cy _ < <(place join Form2)

# While the chooser waits for its answer and holds the input, the help
# takes the mouse as every window does: a drag on its frame moves it by
# the pointer's travel (40 to the right, 20 up), a right click there puts
# it away, and the chooser's "Ok" then joins the game.
read -r hx hy hw hh < <(place join help)
on join drag_along $((hx + 4)) $((hy + 24)) $((hx + 24)) $((hy + 14)) $((hx + 44)) $((hy + 4)) ||
    fail "the drag on the help was not made"
help_dragged() { [ "$(place join help)" = "$((hx + 40)) $((hy - 20)) $hw $hh" ]; }
wait_until 60 "the help dragged while the chooser waits (it stands at $(place join help))" help_dragged
shoot join join-help-dragged.png
[ "$(place join Form2)" = "$cx $cy 234 224" ] || fail "the chooser moved with the help"
hidden_helps=$(matches join '^hidden help$')
right_click join $((hx + 40 + 4)) $((hy - 20 + 4))
help_gone() { [ "$(matches join '^hidden help$')" -gt "$hidden_helps" ]; }
wait_until 60 "the help put away by a right click while the chooser waits" help_gone
shoot join join-help-closed.png
# The chooser stands where it stepped, its list's first row still chosen.
[ "$(pixel join $((cx + 105)) $((cy + 8)))" = 0A246A ] || fail "the chooser lost the game chosen in its list"

# "Ok" joins the game.
click_for join $((cx + 34)) $((cy + 126)) '^shown starteinstellungen ' "the joining game in the session"
shoot join join-waiting.png

# The host goes on: its backdrop names who joined. "Start The Game" (the
# basic settings at 162, 165, the button at 400, 257) and the nation
# story's "Close" (98, 72 and 244, 384) send the world.
click_for host 468 308 '^shown starteinstellungen ' "the host's settings after Proceed"
shoot host host-joined-list.png
click_for host 627 433 '^shown nationtext ' "the nation story"
click_for host 390 468 '^started ' "the host's world"
for name in host join; do
    wait_until 240 "$name in the running game" logged "$name" '^shown Hauptkarte2 '
done
shoot join join-running.png

echo "a game whose host had gone was joined without the window stopping and the host's silence told; a game typed 127.0.0.1 where the sessions are listed, found the host's game there and joined it; a port out of range was told and changed nothing"
