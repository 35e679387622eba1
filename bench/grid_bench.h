#pragma once

// velmora-bench grid [CHANNELS [DAYS]]: the guide grid over a generated guide in a window,
// beside a plain query loop reading the same page; see grid_bench.cpp.
int runGridBench(int argc, char* argv[]);
