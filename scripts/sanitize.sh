#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in their
# own folder and runs the unit and UI tests with LeakSanitizer on. Any report fails its test.
#   scripts/sanitize.sh [BUILD_DIR] [JOBS]   (default build-sanitize, 8)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
jobs=${2:-8}
supp="$PWD/tests/sanitize"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"

# halt_on_error makes the first report fail its test. Reports are also written to files, one
# per process, so that those of the processes a test starts (the services, the program) count
# too. The suppression files name third-party libraries only.
mkdir -p "$build/sanitizer-reports"
reports=$(cd "$build/sanitizer-reports" && pwd)
rm -f "$reports"/*
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_init_order=1:check_initialization_order=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
# Mesa unloads its software driver when a window test closes its X display; what the driver
# (llvmpipe and LLVM) still holds then looks leaked, from an unknown module no suppression can
# name. Loaded ahead, the driver stays mapped and its memory stays reachable. It defines no
# allocator, so the sanitizer's runtime need not come first.
for driver in /usr/lib/*/dri/swrast_dri.so; do
    if [ -e "$driver" ]; then
        export LD_PRELOAD="$driver${LD_PRELOAD:+:$LD_PRELOAD}"
        ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
        break
    fi
done
status=0
(cd "$build" && ctest -L '^(unit|ui)$' --output-on-failure -j "$jobs" --timeout 900) || status=$?
shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
    echo "sanitize: ${#found[@]} report(s) in $reports:" >&2
    for report in "${found[@]}"; do
        echo "== $report" >&2
        cat "$report" >&2
    done
    status=1
fi
exit $status
