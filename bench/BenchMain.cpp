#include <benchmark/benchmark.h>

// The one entry point of quorvi_bench (the test support library brings a
// GoogleTest main that must not be the one linked).
BENCHMARK_MAIN();
