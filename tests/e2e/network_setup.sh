#!/usr/bin/env bash
# Three real games on this computer set up a network game by clicks, as a
# person does: one hosts ("Host Multiplayer", the provider chosen in the
# chooser), two join ("Join Multiplayer", the provider, then the session
# listed by the host's computer). Pictures show each set-up window, the
# host's list of who joined, the joined players' waiting text and, once the
# world has come, their nation's story. Then one joined game is killed and
# the others play on; then the host is killed, and the joined game left
# returns to its menu with the message and nothing else on the screen.
# Loopback only.
set -u
game="$1"
out="$2/network_setup"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec bash "$here/lib/in_display.sh" bash "$here/lib/network_setup_inner.sh" "$game" "$out"
