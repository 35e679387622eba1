#!/usr/bin/env bash
# Runs every benchmark of the build folder given (default: build) and prints its figures.
set -euo pipefail
build=${1:-build}
for bench in "$build"/bench/*_bench; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    case "$(basename "$bench")" in
    # Real windows on a private X display (beside the mpv command-line player; the program at rest).
    first_frame_bench | idle_bench) bash "$(dirname "$0")/../tests/support/with-xvfb.sh" "$bench" ;;
    browser_bench | channels_bench | search_bench) QT_QPA_PLATFORM=offscreen "$bench" "$build/bench-corpus" ;;
    *) "$bench" ;;
    esac
done
bash bench/run-content-bench.sh "$build"
echo "== velmora-bench models"
"$build/bench/velmora-bench" models "$build/bench-corpus"
