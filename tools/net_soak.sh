#!/usr/bin/env bash
# A long run of a network game by hand (too long for the test runs): six
# real games on 127.0.0.1 meet in one session, the host starts the game and
# raises the speed to the top, and the six play on for the given minutes
# (10 unless given). It fails at once when a game ends or a joined game
# finds its world differing from the host's ("differs from the host's" on
# its standard error); at the end the host's "Quit Game" ends them all.
# The games' output, event logs and pictures stay in OUT.
#
#   tools/net_soak.sh [--minutes N] [--out OUT] GAME
#
# It is the end-to-end walk of the network session with its play time set
# (tests/e2e/lib/network_session_inner.sh), on a virtual display of its own.
set -u
minutes=10
out=""
while [ $# -gt 1 ]; do
    case "$1" in
        --minutes) minutes="$2"; shift 2 ;;
        --out) out="$2"; shift 2 ;;
        *) break ;;
    esac
done
game="${1:?usage: tools/net_soak.sh [--minutes N] [--out OUT] GAME}"
game="$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${out:-$(mktemp -d /tmp/kalvor-soak.XXXXXX)}"
mkdir -p "$out"
echo "net_soak: six games for $minutes minutes; their files in $out"
KALVOR_NET_PLAY_SECONDS=$((minutes * 60)) \
    bash "$here/tests/e2e/lib/in_display.sh" bash "$here/tests/e2e/lib/network_session_inner.sh" "$game" "$out"
status=$?
for f in "$out"/join*.err; do
    n=$(grep -c "differs from the host's" "$f")
    echo "net_soak: $(basename "$f" .err): $n differing months"
done
echo "net_soak: status $status"
exit $status
