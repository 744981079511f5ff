#!/usr/bin/env bash
# Builds and runs the idle-memory benchmark: resident memory (RSS and PSS) of the signed-in shell
# 10 s after its first frame beside a bare Qt window's, first offscreen, then on a private Xvfb
# display. Runs inside a private keyring session so the shell can be signed in. Extra arguments go
# to the benchmark (e.g. --benchmark_format=json); ORVO_BENCH_IDLE_MS changes the 10 s.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVO_BUILD_DIR:-$root/build}"
"$root/scripts/build" >/dev/null
command -v Xvfb >/dev/null || { echo "idle_memory: Xvfb is missing (scripts/setup installs it)" >&2; exit 1; }
bench=("$root/bench/with_private_keyring.sh" "$build/bench/bench_idle_memory" "$@")

echo "== offscreen"
QT_QPA_PLATFORM=offscreen "${bench[@]}"

echo "== Xvfb"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A free display number is picked by the server itself and written to the pipe.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "idle_memory: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb "${bench[@]}"
