#!/usr/bin/env bash
# A host found by its address typed in the game, as a player on another
# network finds it. First a game hosts and is found at "127.0.0.1", but
# ends before the player presses "Ok": while the join waits for the host
# that has gone, the joining game answers a double click (the help comes
# up, the chooser steps aside), then it says that the host did not
# answer. Then one real game hosts on the "Local Network" by clicks;
# the other chooses "Join Multiplayer" and the "Local Network", where its
# call finds nobody, so the session chooser stands empty with its row for
# an address. There the player types a port out of range and presses
# "Search" (the window says what is wrong and the list stays empty), then
# Ctrl+A and "127.0.0.1" over it by real key presses and Enter: the host's
# game is listed and chosen. A double click on the chooser opens the help
# on the network game beside it, in front of the first-choice menu; while
# the chooser waits for its answer, the help is dragged on its frame and
# put away by a right click, and then the chooser's "Ok" joins the game,
# the host starts it, and both reach the running game. Nothing tells the games where the host is (no KALVOR_NET_HOSTS).
# The games run in a network namespace of their own with the loopback
# only, so that the call on the local network reaches nobody else.
set -u
game="$1"
out="$2/network_address"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/own_network.sh" bash "$here/lib/in_display.sh" bash "$here/lib/network_address_inner.sh" \
    "$game" "$out"
