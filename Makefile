# Thin wrapper over CMake: `make run` builds and starts the program, `make test` builds and
# runs every test: the native ones, then those of the Windows build under Wine when MinGW-w64
# and Wine are installed. Both work on a fresh clone.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
MINGW_CXX = x86_64-w64-mingw32-g++-posix

.PHONY: run test test-windows check test-sanitize fuzz tidy format-check bench bench-build packages check-packages clean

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

# Lines of more than 1 GiB under a 256 MiB address-space limit: slow, so not part of `make test`.
.PHONY: test-huge-lines
test-huge-lines:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target safe-puzzle
	tests/e2e/huge_lines.sh $(BUILD_DIR)/safe-puzzle

# The Windows .exe, cross-built with MinGW-w64; its tests run under Wine.
test-windows:
	cmake -S . -B $(BUILD_DIR)-windows -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_WERROR=ON \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
	cmake --build $(BUILD_DIR)-windows -j $(JOBS)
	tests/windows/with_wine.sh \
	  ctest --test-dir $(BUILD_DIR)-windows -j $(JOBS) --output-on-failure --no-tests=error

# Quality gates: the tests under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets for FUZZ_SECONDS each, clang-tidy and clang-format. All need clang.
FUZZ_SECONDS ?= 60
SOURCES = $(shell git ls-files '*.cpp' '*.hpp')

check: format-check tidy test-sanitize fuzz

test-sanitize:
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSAFE_PUZZLE_SANITIZE=ON -DSAFE_PUZZLE_WERROR=ON
	cmake --build $(BUILD_DIR)-sanitize -j $(JOBS)
	ctest --test-dir $(BUILD_DIR)-sanitize -j $(JOBS) --output-on-failure --no-tests=error

fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSAFE_PUZZLE_FUZZ=ON -DSAFE_PUZZLE_WERROR=ON
	cmake --build $(BUILD_DIR)-fuzz -j $(JOBS) --target input_fuzz session_fuzz
	tests/fuzz/run_fuzzers.sh $(abspath $(BUILD_DIR)-fuzz) $(FUZZ_SECONDS)

tidy:
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)-tidy -DSAFE_PUZZLE_TIDY=ON -DSAFE_PUZZLE_TESTS=OFF
	cmake --build $(BUILD_DIR)-tidy -j $(JOBS)

format-check:
	clang-format --dry-run --Werror $(SOURCES)

# Packages: a .deb and a .tar.gz, and the Windows .zip when the Windows build exists.
packages:
	cd $(BUILD_DIR) && cpack
	if [ -d $(BUILD_DIR)-windows ]; then cd $(BUILD_DIR)-windows && cpack; fi

# Installs every package and runs it (installs the .deb with dpkg: meant for CI, as root).
check-packages:
	tests/install/check_packages.sh $(BUILD_DIR) $(BUILD_DIR)-windows

bench: bench-build
	./$(BUILD_DIR)-bench/bench/safe-puzzle-bench

bench-build:
	cmake -S . -B $(BUILD_DIR)-bench -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_BENCH=ON \
	  -DSAFE_PUZZLE_WERROR=ON
	cmake --build $(BUILD_DIR)-bench -j $(JOBS) --target safe-puzzle-bench

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-windows $(BUILD_DIR)-sanitize \
	  $(BUILD_DIR)-fuzz $(BUILD_DIR)-tidy
