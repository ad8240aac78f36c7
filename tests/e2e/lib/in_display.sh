#!/usr/bin/env bash
# in_display.sh COMMAND...: runs COMMAND on a virtual X display of its own
# (1280 x 1024, 24 bits), whose number the X server picks free itself, so
# that walks running side by side never meet on one display. COMMAND
# starts once the display answers a client. The display ends with
# COMMAND, whose status it returns.
set -u
numberfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" 2>/dev/null &
server=$!
# The server writes its number once it takes connections (a deadline of
# thirty seconds, for a busy machine); the number is read once its line is
# whole, so that display 12 is not taken for display 1.
whole() { [ -s "$numberfile" ] && [ -z "$(tail -c 1 "$numberfile")" ]; }
for _ in $(seq 1 300); do
    whole && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if ! whole; then
    echo "in_display: no virtual display came up" >&2
    kill "$server" 2>/dev/null
    rm -f "$numberfile"
    exit 1
fi
export DISPLAY=":$(head -n1 "$numberfile")"
rm -f "$numberfile"
unset XAUTHORITY
# The game starts only on a display that answers a client: it asks until
# the display does (thirty seconds at most, for a busy machine).
end=$((SECONDS + 30))
until timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; do
    if [ $SECONDS -ge $end ] || ! kill -0 "$server" 2>/dev/null; then
        echo "in_display: the virtual display $DISPLAY did not answer" >&2
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
