# Thin wrapper over CMake and its presets (CMakePresets.json). All of it works on a fresh clone:
#   make           builds the program (the release build, in BUILD_DIR)
#   make run       builds the program and starts it
#   make test      builds and runs the native tests, then the Windows build's under Wine when
#                  MinGW-w64 and Wine are installed; the tests need GoogleTest
#   make packages  the .deb and the .tar.gz, and the Windows .zip once the Windows build exists
#   make check     formatting, clang-tidy, sanitizers, fuzzing and Valgrind
# BUILD_DIR (relative or absolute) holds the release build; the other builds sit beside it with
# the preset's name added (build-dev, build-windows, ...). CMAKE_FLAGS go to every configure.
MAKEFLAGS += --no-print-directory

BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
MINGW_CXX = x86_64-w64-mingw32-g++-posix

build := $(abspath $(BUILD_DIR))
# $(call configure,<preset>,<folder>)
configure = cmake --preset $(1) -B $(2) $(CMAKE_FLAGS)
# $(call run_tests,<folder>[,<ctest options>])
run_tests = ctest --test-dir $(1) -j $(JOBS) --output-on-failure --no-tests=error $(2)

.PHONY: all run test test-native test-huge-lines test-windows packages check-packages check format-check tidy \
  test-sanitize fuzz memcheck bench bench-build bench-check clean

all:
	$(call configure,release,$(build))
	cmake --build $(build) -j $(JOBS)

run: all
	$(build)/safe-puzzle

test: test-native
	@if command -v $(MINGW_CXX) >/dev/null && command -v wine >/dev/null; then \
	  $(MAKE) test-windows; \
	else \
	  echo "== Windows tests skipped: install g++-mingw-w64-x86-64, wine and wine64 for them"; \
	fi

test-native:
	@echo "== native tests ($(build)-dev)"
	$(call configure,dev,$(build)-dev)
	cmake --build $(build)-dev -j $(JOBS)
	$(call run_tests,$(build)-dev)

# Lines of more than 1 GiB under a 256 MiB address-space limit: slow, so not part of `make test`.
test-huge-lines: all
	tests/e2e/huge_lines.sh $(build)/safe-puzzle

# The Windows .exe, cross-built with MinGW-w64; its tests run under Wine.
test-windows:
	@echo "== Windows tests under Wine ($(build)-windows)"
	$(call configure,windows,$(build)-windows)
	cmake --build $(build)-windows -j $(JOBS)
	tests/windows/with_wine.sh $(call run_tests,$(build)-windows)

# Packages: a .deb and a .tar.gz, and the Windows .zip when the Windows build exists. The
# builds come first, in parallel; cpack then finds them done.
packages: all
	cd $(build) && cpack
	@if [ -d $(build)-windows ]; then \
	  set -e; \
	  echo "cmake --build $(build)-windows -j $(JOBS) && cpack"; \
	  cmake --build $(build)-windows -j $(JOBS); \
	  cd $(build)-windows && cpack; \
	fi

# Installs every package and runs it. The .deb is installed with dpkg and removed afterwards,
# so this needs root: meant for CI.
check-packages: packages
	tests/install/check_packages.sh $(build) $(build)-windows

# Quality gates: the tests under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets for FUZZ_SECONDS each, clang-tidy, clang-format (these need clang), and the unit tests
# under Valgrind.
check: format-check tidy test-sanitize fuzz memcheck

format-check:
	find src tests bench -name '*.cpp' -o -name '*.hpp' | sort | \
	  xargs -r clang-format --dry-run --Werror

tidy:
	$(call configure,tidy,$(build)-tidy)
	cmake --build $(build)-tidy -j $(JOBS)

test-sanitize:
	$(call configure,sanitize,$(build)-sanitize)
	cmake --build $(build)-sanitize -j $(JOBS)
	$(call run_tests,$(build)-sanitize)

fuzz:
	$(call configure,fuzz,$(build)-fuzz)
	cmake --build $(build)-fuzz -j $(JOBS) --target input_fuzz session_fuzz
	tests/fuzz/run_fuzzers.sh $(build)-fuzz $(FUZZ_SECONDS)

memcheck:
	$(call configure,memcheck,$(build)-memcheck)
	cmake --build $(build)-memcheck -j $(JOBS)
	$(call run_tests,$(build)-memcheck,-L unit)

bench: bench-build
	$(build)-bench/bench/safe-puzzle-bench

bench-build:
	$(call configure,bench,$(build)-bench)
	cmake --build $(build)-bench -j $(JOBS) --target safe-puzzle-bench

# The benchmark's own check of the solver against the oracle on its corpus, then every benchmark
# timed briefly: a few seconds, for CI. `make bench` gives the figures to quote.
bench-check: bench-build
	$(build)-bench/bench/safe-puzzle-bench --benchmark_repetitions=1 --benchmark_min_time=0.1

clean:
	rm -rf $(build) $(addprefix $(build)-,dev windows sanitize fuzz memcheck tidy bench)

# The web page: the core compiled to WebAssembly by Debian's emscripten into a static site in
# WEB_DIR/site; its browser tests and speed script drive Debian's Chromium through
# playwright-core (npm ci, from package-lock.json). emcc needs Debian's node modules (acorn).
WEB_DIR ?= build-web
WEB_PORT ?= 8000
web_build := $(abspath $(WEB_DIR))
web_env = NODE_PATH=/usr/share/nodejs

.PHONY: web serve test-web bench-web

web:
	$(web_env) emcmake cmake -S . -B $(web_build) -DCMAKE_BUILD_TYPE=Release -DSAFE_PUZZLE_WERROR=ON $(CMAKE_FLAGS)
	$(web_env) cmake --build $(web_build) -j $(JOBS)

serve: web
	python3 -m http.server --bind 127.0.0.1 --directory $(web_build)/site $(WEB_PORT)

node_modules/.package-lock.json: package.json package-lock.json
	PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund

# The tests compare the page with the native program, so both are built first.
test-web: web all node_modules/.package-lock.json
	SAFE_PUZZLE_SITE=$(web_build)/site SAFE_PUZZLE_BIN=$(build)/safe-puzzle \
	  SAFE_PUZZLE_ARTIFACTS=$(web_build)/artifacts node --test tests/web/

bench-web: web all node_modules/.package-lock.json
	SAFE_PUZZLE_SITE=$(web_build)/site SAFE_PUZZLE_BIN=$(build)/safe-puzzle node bench/web_speed.mjs
