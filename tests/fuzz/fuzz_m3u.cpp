/*
 * Hands each input unchanged to the M3U target and returns its result.
 */
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzM3u(data, size);
}
