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
    # A million programmes, generated once (about 97 MB gzipped, 680 MB unpacked).
    guide_reader_bench)
        guide="$build/bench-corpus/guide-1m.xml.gz"
        if [ ! -f "$guide" ]; then
            mkdir -p "$build/bench-corpus"
            python3 "$(dirname "$0")/make-test-guide.py" "$guide" --start 2026-01-01
        fi
        "$bench" "$guide" ;;
    *) "$bench" ;;
    esac
done
bash bench/run-content-bench.sh "$build"
echo "== velmora-bench models"
"$build/bench/velmora-bench" models "$build/bench-corpus"
echo "== velmora-bench grid"
QT_QPA_PLATFORM=offscreen "$build/bench/velmora-bench" grid
