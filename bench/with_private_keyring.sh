#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with its own gnome-keyring, unlocked by a known
# password, and a throw-away home folder, so a benchmark can store a session of the client
# without ever touching the user's own keyring or files. The command sees
# ORVO_BENCH_PRIVATE_KEYRING=1. Usage: bench/with_private_keyring.sh COMMAND [ARGS…]
set -euo pipefail
for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
    command -v "$tool" >/dev/null || { echo "with_private_keyring: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS…]" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
unset DBUS_SESSION_BUS_ADDRESS
export work

cat >"$work/inner" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
printf '%s' "orvo-bench-$$" | gnome-keyring-daemon --unlock --components=secrets --foreground \
    >"$work/keyring.log" 2>&1 &
keyring_pid=$!
trap 'kill "$keyring_pid" 2>/dev/null || true; wait "$keyring_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; then
        ORVO_BENCH_PRIVATE_KEYRING=1 "$@"
        exit $?
    fi
    sleep 0.1
done
echo "with_private_keyring: the keyring did not come up" >&2
cat "$work/keyring.log" >&2
exit 1
INNER
chmod +x "$work/inner"
# (Running as root in a container, the bus cannot raise its file limit; that note is noise.)
dbus-run-session -- "$work/inner" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
