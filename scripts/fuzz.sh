#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build-fuzz/ and runs each for a while.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# Every target runs even when one finds something; libFuzzer leaves each finding's input in
# build-fuzz/ (crash-*, leak-*, timeout-*), and the script ends with status 1 naming them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_all
list_of() { sed -n "s/^set($1 \(.*\))$/\1/p" tests/fuzz/targets.cmake; }
targets=$(list_of VELMORA_FUZZ_TARGETS)
failed=()
for target in $targets; do
    seeds="build-fuzz/seeds-$target"
    rm -rf "$seeds" && mkdir -p "$seeds" "build-fuzz/corpus-$target"
    cp tests/fuzz/corpus/"$target"/* "$seeds"/
    echo "== fuzz_$target for ${seconds}s"
    if ! (cd build-fuzz && tests/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=65536 \
        "corpus-$target" "seeds-$target"); then
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: findings in: ${failed[*]}" >&2
    exit 1
fi
echo "fuzz: no finding in $targets"
