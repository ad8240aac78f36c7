#!/usr/bin/env bash
# Six real games on this computer meet in one session (one hosts, five
# join, each started as host or joiner without clicks); a seventh is
# refused with the session's error text. Loopback only.
set -u
game="$1"
out="$2/network_session"
mkdir -p "$out"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/lib/network_session_inner.sh" "$game" "$out"
