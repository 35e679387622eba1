#include "fuzz_targets.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {
FuzzEntry entry = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Some code under test waits on an event loop (the stores' coroutines).
    static QCoreApplication app(*argc, *argv);
    for (const FuzzTarget& target : fuzzTargets())
        if (std::strcmp(target.name, VELMORA_FUZZ_TARGET) == 0)
            entry = target.run;
    if (!entry) {
        std::fprintf(stderr, "no fuzz target named %s\n", VELMORA_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return entry(data, size);
}
