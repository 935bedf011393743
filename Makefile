# Entry points: `make test` (sanitized build, every test) and `make run`.
JOBS ?= $(shell nproc)
CMAKE_GEN = -G Ninja
ASAN_DIR = build/asan
RUN_DIR = build/release

.PHONY: all deps test run build clean

all: build

deps:
	@scripts/install-deps

$(ASAN_DIR)/build.ninja: | deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DQUORVI_SANITIZE=ON -DQUORVI_BENCH=OFF

$(RUN_DIR)/build.ninja: | deps
	cmake -S . -B $(RUN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

test: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 120

build: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build
	scripts/run $(RUN_DIR) $(ARGS)

clean:
	rm -rf build
