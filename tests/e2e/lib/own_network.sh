#!/usr/bin/env bash
# own_network.sh COMMAND...: runs COMMAND in a network namespace of its
# own, whose one interface is the loopback: nothing the games send there,
# not even the local network's broadcast search, leaves this machine, and
# no game outside meets them. Without a namespace (the system refuses
# one) the walk fails and sends nothing.
set -u
if [ -z "${E2E_OWN_NETWORK:-}" ]; then
    for how in "--net" "--user --map-root-user --net"; do
        # shellcheck disable=SC2086
        if unshare $how true 2>/dev/null; then
            # shellcheck disable=SC2086
            exec unshare $how env E2E_OWN_NETWORK=1 bash "$0" "$@"
        fi
    done
    echo "own_network: no network namespace could be made (unshare); the walk sends nothing outside one" >&2
    exit 1
fi
# The loopback comes up (ip, else the same by a socket call).
if ! ip link set lo up 2>/dev/null; then
    python3 - <<'PY' || { echo "own_network: the loopback did not come up" >&2; exit 1; }
import fcntl, socket, struct
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
flags = struct.unpack("16sH", fcntl.ioctl(s, 0x8913, struct.pack("16sH", b"lo", 0))[:18])[1]
fcntl.ioctl(s, 0x8914, struct.pack("16sH", b"lo", flags | 1))
PY
fi
exec "$@"
