#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Entry points shared by the libFuzzer programs and the seed replay test. Each takes any
// bytes as outside input; what must hold of the result is checked with fuzzCheck().
using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);
struct FuzzTarget {
    const char* name; // the program is fuzz_<name>, its seeds corpus/<name>/
    FuzzEntry run;
};
std::span<const FuzzTarget> fuzzTargets();

int fuzzM3u(const std::uint8_t* data, std::size_t size);
int fuzzXtream(const std::uint8_t* data, std::size_t size);
int fuzzDetails(const std::uint8_t* data, std::size_t size);
int fuzzCredits(const std::uint8_t* data, std::size_t size);
int fuzzDevice(const std::uint8_t* data, std::size_t size);
int fuzzScrambler(const std::uint8_t* data, std::size_t size);
int fuzzAddresses(const std::uint8_t* data, std::size_t size);
int fuzzPictures(const std::uint8_t* data, std::size_t size);
int fuzzSignIn(const std::uint8_t* data, std::size_t size);
int fuzzStore(const std::uint8_t* data, std::size_t size);
int fuzzGuide(const std::uint8_t* data, std::size_t size);

// A property that does not hold is a finding: it traps (the fuzzer keeps the input) unless
// a handler is set; the replay test's handler throws, so that a seed fails as a test.
void fuzzCheck(bool holds, const char* what);
using FuzzFindingHandler = void (*)(const char* what);
void setFuzzFindingHandler(FuzzFindingHandler handler);
