#!/usr/bin/env bash
set -u
game="$1"
out="$2"
rm -f "$out"/*.txt "$out"/*.log "$out"/*.err "$out"/*.png "$out"/*.display
# The guard of the clicks (common.sh's click_at) and the helpers of the
# walks with several games, which take the place of the library's of the
# same names.
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/network_games.sh"

# A port of its own, so that another run on this machine does not meet it.
export KALVOR_NET_PORT=$((20000 + $$ % 20000))

# The host plays on this script's display: it must answer first.
wait_until 30 "the host's display $DISPLAY" display_answers

# The session chooser: up, and its second row not the provider chosen
# before (highlighted there).
sessions_up() { chooser_up "$1" && [ "$(pixel "$1" 595 335)" = FFFFFF ]; }

# The menu at 400, 200: "Host Multiplayer" at 16, 56, "Join Multiplayer"
# at 128, 56, "Proceed" at 16, 96. The chooser lists "Local Network" and
# "This Computer".
start host
shoot host menu.png
click_chooser host 468 268 "the host's provider chooser"
choose_row host 1 host-chooser.png
wait_until 60 "the host's session" chooser_gone host
shoot host host-waiting.png

for j in join1 join2; do
    start "$j"
    click_chooser "$j" 580 268 "the provider chooser of $j"
    choose_row "$j" 1 "$j-provider.png"
    # The session chooser comes after the search (half a second).
    wait_until 60 "the session chooser of $j" sessions_up "$j"
    choose_row "$j" 0 "$j-sessions.png"
    wait_until 60 "$j in the session" logged "$j" '^shown starteinstellungen '
    shoot "$j" "$j-waiting.png"
done

# The host goes on to its settings; the backdrop above them lists who joined.
click_for host 468 308 '^shown starteinstellungen ' "the host's settings after Proceed"
shoot host host-joined-list.png

# "Start The Game" (the basic settings at 162, 165, the button at 400, 257)
# and the nation story's "Close" (98, 72 and 244, 384).
click_for host 627 433 '^shown nationtext ' "the nation story"
click_for host 390 468 '^started ' "the host's world"
shoot host host-transfer.png
for name in host join1 join2; do
    wait_until 300 "$name in the running game" logged "$name" '^shown Hauptkarte2 '
done
for j in join1 join2; do
    wait_until 60 "the story on $j" logged "$j" '^shown nationtext '
    shoot "$j" "$j-story.png"
done

# One joined game killed: the others play on (their months go on).
months() { matches "$1" '^month '; }
kill -9 "${pid[join2]}"
wait "${pid[join2]}" 2>/dev/null
h0=$(months host)
j0=$(months join1)
more_months() { [ "$(months "$1")" -gt "$2" ]; }
wait_until 240 "the host's months after join2 was killed" more_months host "$h0"
wait_until 240 "join1's months after join2 was killed" more_months join1 "$j0"

# The host killed: the joined game returns to its menu with the message,
# and nothing of the game or the session stays on the screen.
kill -9 "${pid[host]}"
wait "${pid[host]}" 2>/dev/null
# The message box holds the event log (it writes after a frame of the
# game's own loop): the menu's "Quit" button (its face at 600, 300) tells
# that the menu is back.
back_in_menu() { [ "$(pixel join1 600 300)" = D4D0C8 ]; }
wait_until 120 "join1 back in its menu" back_in_menu
shoot join1 join1-host-lost.png
# The message's "OK" (the box in the middle of the screen); then the log
# tells what is on the screen.
click join1 512 418
wait_until 60 "join1's menu in its log" logged join1 '^hidden Hauptkarte2'
for w in Hauptkarte2 starteinstellungen nationtext; do
    grep -E "^(shown|hidden) $w( |\$)" "$out/join1.log" | tail -n 1 | grep -qv '^shown' ||
        fail "$w is still shown on join1 after the host was lost"
done
shoot join1 join1-menu-again.png
kill -0 "${pid[join1]}" 2>/dev/null || fail "join1 ended with its host"

echo "a host and two joined games set up by clicks; a joined game killed, the others played on; the host killed, the joined game back in its menu"
