#!/usr/bin/env bash
# Six real games on this computer meet in one session (one hosts, five
# join, each started as host or joiner without clicks); a seventh is
# refused with the session's error text. The host's player then goes on,
# starts the game and closes the nation story by clicks: the world goes to
# the five, and all six reach the running game. The host raises the speed
# to the top and the six play on until each has gone through three months
# (KALVOR_NET_PLAY_MONTHS; tools/net_soak.sh makes a long run with
# KALVOR_NET_PLAY_SECONDS): no joined game finds its world differing from
# the host's, none ends. "Quit Game" on the host
# ends every one of them. Loopback only.
set -u
game="$1"
out="$2/network_session"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/network_session_inner.sh" "$game" "$out"
