#!/usr/bin/env bash
# in_display.sh COMMAND...: runs COMMAND on a virtual X display of its own
# (1280 x 1024, 24 bits), whose number the X server picks free itself, so
# that walks running side by side never meet on one display. The display
# ends with COMMAND, whose status it returns.
set -u
numberfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" 2>/dev/null &
server=$!
# The server writes its number once it takes connections (a deadline of
# thirty seconds, for a busy machine).
for _ in $(seq 1 300); do
    [ -s "$numberfile" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$numberfile" ]; then
    echo "in_display: no virtual display came up" >&2
    kill "$server" 2>/dev/null
    rm -f "$numberfile"
    exit 1
fi
export DISPLAY=":$(head -n1 "$numberfile")"
rm -f "$numberfile"
unset XAUTHORITY
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
