#!/usr/bin/env bash
# Builds and runs the cold-start benchmark (offscreen, against the development backend): a bare Qt
# window, `orvo` signed out (its window, then its login page) and `orvo` signed in (the shell),
# each from process start to first frame. Runs in an isolated session (bench/isolated_session.sh:
# loopback-only network, own keyring) where the signed-in case can store its session. Extra
# arguments go to the benchmark (e.g. --benchmark_format=json).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVO_BUILD_DIR:-$root/build}"
"$root/scripts/build" >/dev/null
exec "$root/bench/isolated_session.sh" "$build/bench/bench_cold_start" "$@"
