# The libFuzzer programs, fuzz_<name>, each with its seeds in tests/fuzz/corpus/<name>/ and its
# entry in fuzzTargets() (fuzz_targets.cpp).
set(VELMORA_FUZZ_TARGETS m3u xtream details credits device scrambler addresses pictures signin store guide)
