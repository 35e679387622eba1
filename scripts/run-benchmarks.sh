#!/usr/bin/env bash
# Runs every benchmark of the build folder given (default: build) and prints its figures.
set -euo pipefail
build=${1:-build}
for bench in "$build"/bench/*_bench; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench"
done
bash bench/run-content-bench.sh "$build"
