# Thin wrapper over CMake: `make run` builds and starts the program, `make test` builds and
# runs every test. Both work on a fresh clone.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: run test bench clean

run:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target safe-puzzle
	./$(BUILD_DIR)/safe-puzzle

test:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure --no-tests=error

bench:
	cmake -S . -B $(BUILD_DIR)-bench -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_BENCH=ON
	cmake --build $(BUILD_DIR)-bench -j $(JOBS) --target safe-puzzle-bench
	./$(BUILD_DIR)-bench/bench/safe-puzzle-bench

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench
