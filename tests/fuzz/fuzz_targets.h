#pragma once

#include <cstddef>
#include <cstdint>

// Entry points shared by the libFuzzer programs and the seed replay test.
int fuzzM3u(const std::uint8_t* data, std::size_t size);
int fuzzXtream(const std::uint8_t* data, std::size_t size);
