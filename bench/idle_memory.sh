#!/usr/bin/env bash
# Builds and runs the idle-memory benchmark: resident memory (RSS and PSS) of the signed-in shell
# 10 s after its first frame beside a bare Qt window's, first offscreen, then on a private Xvfb
# display; each run in an isolated session (bench/isolated_session.sh) where the shell can be
# signed in. Extra arguments go to the benchmark (e.g. --benchmark_format=json);
# ORVO_BENCH_IDLE_MS changes the 10 s.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVO_BUILD_DIR:-$root/build}"
"$root/scripts/build" >/dev/null
bench=("$root/bench/isolated_session.sh" "$build/bench/bench_idle_memory" "$@")
echo "== offscreen"
QT_QPA_PLATFORM=offscreen "${bench[@]}"
echo "== Xvfb"
ORVO_BENCH_XVFB=1 "${bench[@]}"
