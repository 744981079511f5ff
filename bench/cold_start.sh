#!/usr/bin/env bash
# Builds and runs the cold-start benchmark: `orvo` (offscreen, against the development backend,
# ORVO_EXIT_AFTER_FIRST_FRAME=1) beside a bare Qt window, both from process start to first frame.
# Extra arguments go to the benchmark (e.g. --benchmark_format=json).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVO_BUILD_DIR:-$root/build}"
"$root/scripts/build" >/dev/null
exec "$build/bench/bench_cold_start" "$@"
