# Thin wrapper over CMake: `make run` builds and starts the program, `make test` builds and
# runs every test: the native ones, then those of the Windows build under Wine when MinGW-w64
# and Wine are installed. Both work on a fresh clone.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
MINGW_CXX = x86_64-w64-mingw32-g++-posix

.PHONY: run test test-windows bench clean

run:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target safe-puzzle
	./$(BUILD_DIR)/safe-puzzle

test:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure --no-tests=error
	@if command -v $(MINGW_CXX) >/dev/null && command -v wine >/dev/null; then \
	  $(MAKE) --no-print-directory test-windows; \
	else \
	  echo "Windows build skipped: install g++-mingw-w64-x86-64, wine and wine64 for it"; \
	fi

# The Windows .exe, cross-built with MinGW-w64; its tests run under Wine.
test-windows:
	cmake -S . -B $(BUILD_DIR)-windows -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_WERROR=ON \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
	cmake --build $(BUILD_DIR)-windows -j $(JOBS)
	tests/windows/with_wine.sh \
	  ctest --test-dir $(BUILD_DIR)-windows -j $(JOBS) --output-on-failure --no-tests=error

bench:
	cmake -S . -B $(BUILD_DIR)-bench -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_BENCH=ON
	cmake --build $(BUILD_DIR)-bench -j $(JOBS) --target safe-puzzle-bench
	./$(BUILD_DIR)-bench/bench/safe-puzzle-bench

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-windows
