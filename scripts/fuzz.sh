#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build-fuzz/ and runs each for a while.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_m3u fuzz_xtream
for target in m3u xtream; do
    work="build-fuzz/corpus-$target"
    mkdir -p "$work"
    echo "== fuzz_$target for ${seconds}s"
    build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=65536 "$work" "tests/fuzz/corpus/$target"
done
