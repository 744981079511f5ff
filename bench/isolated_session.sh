#!/usr/bin/env bash
# Runs a command the way the process benchmarks need it, apart from everything else on the machine:
#  - in a network namespace of its own with only a loopback device (unshare), so the client's
#    single-instance port and the development backend's ports cannot meet another running client,
#    and nothing can reach beyond this machine;
#  - with a throw-away home folder, inside a private D-Bus session with its own gnome-keyring,
#    unlocked by a known password, so a session of the client can be stored without ever touching
#    the user's own keyring or files (the command sees ORVO_BENCH_PRIVATE_KEYRING=1), and the
#    address of a second private bus whose keyring stays empty (ORVO_BENCH_SIGNED_OUT_BUS);
#  - with ORVO_BENCH_XVFB=1, on a private Xvfb display started in there (QT_QPA_PLATFORM=xcb).
# Usage: bench/isolated_session.sh COMMAND [ARGS…]
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS…]" >&2; exit 2; }

if [ -z "${ORVO_BENCH_NETNS:-}" ]; then
    command -v unshare >/dev/null || { echo "isolated_session: unshare is missing (util-linux)" >&2; exit 1; }
    ORVO_BENCH_NETNS=1 exec unshare --map-root-user --net -- "$self" "$@"
fi
ip link set lo up 2>/dev/null || { echo "isolated_session: cannot bring up loopback in the namespace" >&2; exit 1; }

tools=(dbus-run-session dbus-send gnome-keyring-daemon)
[ "${ORVO_BENCH_XVFB:-}" = 1 ] && tools+=(Xvfb)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "isolated_session: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
export work

if [ "${ORVO_BENCH_XVFB:-}" = 1 ]; then
    # The server picks a free display number and writes it to the pipe.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "isolated_session: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
else
    unset DISPLAY
fi

# with-keyring NAME COMMAND…: starts a gnome-keyring (its own files under $work/NAME) on the
# current session bus, waits until it owns the Secret Service name, runs the command, stops it.
cat >"$work/with-keyring" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
name="$1"
shift
mkdir -p "$work/$name/run" "$work/$name/data"
chmod 700 "$work/$name/run"
printf '%s' "orvo-bench-$$" | XDG_RUNTIME_DIR="$work/$name/run" XDG_DATA_HOME="$work/$name/data" \
    gnome-keyring-daemon --unlock --components=secrets --foreground >"$work/$name/keyring.log" 2>&1 &
keyring_pid=$!
trap 'kill "$keyring_pid" 2>/dev/null || true; wait "$keyring_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; then
        "$@"
        exit $?
    fi
    sleep 0.1
done
echo "isolated_session: the keyring did not come up" >&2
cat "$work/$name/keyring.log" >&2
exit 1
INNER
# Two buses, each with a keyring: the command runs on the second, where sessions get stored; the
# first stays empty, for programs that must start signed out (ORVO_BENCH_SIGNED_OUT_BUS), since
# the stored token is one per keyring, not one per data folder.
cat >"$work/nested" <<'INNER'
#!/usr/bin/env bash
export ORVO_BENCH_SIGNED_OUT_BUS="$DBUS_SESSION_BUS_ADDRESS"
exec dbus-run-session -- "$work/with-keyring" stored env ORVO_BENCH_PRIVATE_KEYRING=1 "$@"
INNER
chmod +x "$work/with-keyring" "$work/nested"
# (Running as root in a container, the bus cannot raise its file limit; that note is noise.)
dbus-run-session -- "$work/with-keyring" empty "$work/nested" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
