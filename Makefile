# Entry points: `make test` (sanitized build, every test), `make fuzz` (record fuzzer, briefly)
# and `make run`.
JOBS ?= $(shell nproc)
# Most test entries wait on the console or the server far more than they compute (a walk keeps a
# core busy a twentieth of its time), so eight run at once on two cores, the load every test is
# proven under; a larger machine runs one to a core.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) > 8 ? $(JOBS) : 8 )))
CMAKE_GEN = -G Ninja
ASAN_DIR = build/asan
RUN_DIR = build/release
FUZZ_DIR = build/fuzz
FUZZ_SECONDS ?= 60
# Sources compiled in batches: each batch parses the headers and instantiates the
# templates once, which is most of the compile time. UNITY=OFF compiles file by file.
UNITY ?= ON
UNITY_FLAGS = -DCMAKE_UNITY_BUILD=$(UNITY) -DCMAKE_UNITY_BUILD_BATCH_SIZE=16

.PHONY: all deps test fuzz run build clean timings each-file

all: build

deps:
	@scripts/install-deps

$(ASAN_DIR)/build.ninja: | deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DQUORVI_SANITIZE=ON -DQUORVI_BENCH=OFF \
	  $(UNITY_FLAGS)

$(FUZZ_DIR)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DQUORVI_FUZZ=ON $(UNITY_FLAGS)

$(RUN_DIR)/build.ninja: | deps
	cmake -S . -B $(RUN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(UNITY_FLAGS)

# A hung test fails after five minutes; on a loaded two-core machine the longest entries take
# about two and a half.
test: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(TEST_JOBS) --timeout 300

fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

build: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS)

# Only the two programs: the tests are left to `make test`.
run: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS) --target quorvi quorvi-platform
	scripts/run $(RUN_DIR) $(ARGS)

# Every source and header that changed (or reads a file that did) compiled on its own, as CTest's
# quorvi_each_file does after the build; the list of those that pass is written anew for the commit.
each-file: deps $(ASAN_DIR)/build.ninja
	scripts/check-each-file --update $(ASAN_DIR)

# Each CI phase's time, the slowest translation units and test executables (in a clean clone
# for a cold figure).
timings:
	scripts/ci-timings $(FUZZ_SECONDS)

clean:
	rm -rf build
