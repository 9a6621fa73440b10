# Thin wrapper over CMake and its presets (CMakePresets.json). Every target first installs the
# Debian packages it needs and lacks (scripts/need, which holds the lists), so all of it works on
# a fresh clone:
#   make           builds the program (the release build, in BUILD_DIR)
#   make run       builds the program and starts it
#   make test      every test suite: native (GoogleTest, the end-to-end cases, the terminal test
#                  under tmux), the Windows build's under Wine, then the web page's in Chromium
#                  and Firefox; a suite that cannot run fails it. test-native, test-windows and
#                  test-web run one suite on purpose.
#   make web       the web page, compiled to WebAssembly, in WEB_DIR/site; make serve serves it
#   make packages  the .deb and the .tar.gz, and the Windows .zip once the Windows build exists
#   make check     formatting, clang-tidy, sanitizers (address, undefined, thread), fuzzing and
#                  Valgrind
# BUILD_DIR (relative or absolute) holds the release build; the other builds sit beside it with
# the preset's name added (build-dev, build-windows, ...). CMAKE_FLAGS go to every configure.
# TEST_TIMEOUT is each test's time limit in seconds where the test names none.
MAKEFLAGS += --no-print-directory

BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
TEST_TIMEOUT ?= 120

build := $(abspath $(BUILD_DIR))
# $(call need,<job>...): installs what the jobs need and lacks, or stops saying how to
need = @scripts/need $(1)
# $(call configure,<preset>,<folder>)
configure = cmake --preset $(1) -B $(2) $(CMAKE_FLAGS)
# $(call run_tests,<folder>,<slowdown>[,<ctest options>]): a test without a time limit of its own
# gets TEST_TIMEOUT times the build's slowdown, as SAFE_PUZZLE_TEST_SLOWDOWN in its preset
run_tests = ctest --test-dir $(1) -j $(JOBS) --output-on-failure --no-tests=error \
  --timeout $$(($(TEST_TIMEOUT) * $(2))) $(3)

# The suites `make test` runs, in turn, and the jobs whose packages they need. The recipe reads
# them when it runs, so a suite defined further down adds itself with `test_suites += ...`.
test_suites = test-native test-windows
test_jobs = build tests windows

.PHONY: all run test test-native test-huge-lines test-windows packages check-packages check \
  format-check tidy test-sanitize test-tsan fuzz memcheck bench bench-build bench-check \
  bench-reasoning bench-sizes clean

all:
	$(call need,build)
	$(call configure,release,$(build))
	cmake --build $(build) -j $(JOBS)

run: all
	$(build)/safe-puzzle

# Every suite, even after one fails, then which failed.
test:
	$(call need,$(test_jobs))
	@failed=""; \
	for suite in $(test_suites); do $(MAKE) $$suite || failed="$$failed $$suite"; done; \
	if [ -n "$$failed" ]; then echo "== make test: FAILED:$$failed"; exit 1; fi; \
	echo "== make test: every suite passed: $(test_suites)"

test-native:
	$(call need,build tests)
	@echo "== native tests ($(build)-dev)"
	$(call configure,dev,$(build)-dev)
	cmake --build $(build)-dev -j $(JOBS)
	$(call run_tests,$(build)-dev,1)

# Lines of more than 1 GiB under a 256 MiB address-space limit: slow, so not part of `make test`.
test-huge-lines: all
	tests/e2e/huge_lines.sh $(build)/safe-puzzle

# The Windows .exe, cross-built with MinGW-w64; its tests run under Wine, which is slower, with
# address randomization off (tests/windows/with_wine.sh says why).
test-windows:
	$(call need,build tests windows)
	@echo "== Windows tests under Wine ($(build)-windows)"
	$(call configure,windows,$(build)-windows)
	cmake --build $(build)-windows -j $(JOBS)
	tests/windows/with_wine.sh $(call run_tests,$(build)-windows,3)

# Packages: a .deb and a .tar.gz, and the Windows .zip when the Windows build exists. The
# builds come first, in parallel; cpack then finds them done.
packages: all
	$(call need,packages)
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

# Quality gates: the tests under AddressSanitizer and UndefinedBehaviorSanitizer, the batches
# under ThreadSanitizer, the fuzz targets for FUZZ_SECONDS each, clang-tidy, clang-format (these
# need clang), and the unit tests under Valgrind.
check: format-check tidy test-sanitize test-tsan fuzz memcheck

format-check:
	$(call need,checks)
	find src tests bench -name '*.cpp' -o -name '*.hpp' | sort | \
	  xargs -r clang-format --dry-run --Werror

tidy:
	$(call need,build checks)
	$(call configure,tidy,$(build)-tidy)
	cmake --build $(build)-tidy -j $(JOBS) -- -k

test-sanitize:
	$(call need,build tests checks)
	$(call configure,sanitize,$(build)-sanitize)
	cmake --build $(build)-sanitize -j $(JOBS)
	$(call run_tests,$(build)-sanitize,5)

# The tests of the batches and their thread pool (label "threads"), and a real batch on four
# threads, under ThreadSanitizer: a data race fails either. TSan's report goes to stderr; its
# exit status, and the batch's own, fail the step.
test-tsan:
	$(call need,build tests checks)
	$(call configure,tsan,$(build)-tsan)
	cmake --build $(build)-tsan -j $(JOBS) --target safe-puzzle cli_test bank_test
	TSAN_OPTIONS=halt_on_error=1 $(call run_tests,$(build)-tsan,10,-L threads)
	TSAN_OPTIONS=halt_on_error=1 $(build)-tsan/safe-puzzle random --count 500 --jobs 4 >/dev/null
	TSAN_OPTIONS=halt_on_error=1 $(build)-tsan/safe-puzzle bank --count 200 --jobs 4 >/dev/null
	@echo "500 puzzles and a bank of 200 on 4 threads: no data race reported"

fuzz:
	$(call need,build tests checks)
	$(call configure,fuzz,$(build)-fuzz)
	cmake --build $(build)-fuzz -j $(JOBS) --target input_fuzz session_fuzz score_fuzz
	tests/fuzz/run_fuzzers.sh $(build)-fuzz $(FUZZ_SECONDS)

memcheck:
	$(call need,build tests checks)
	$(call configure,memcheck,$(build)-memcheck)
	cmake --build $(build)-memcheck -j $(JOBS)
	$(call run_tests,$(build)-memcheck,40,-L unit)

bench: bench-build
	$(build)-bench/bench/safe-puzzle-bench

bench-build:
	$(call need,build bench)
	$(call configure,bench,$(build)-bench)
	cmake --build $(build)-bench -j $(JOBS) --target safe-puzzle-bench safe-puzzle-sizes-bench \
	  safe-puzzle-size-table safe-puzzle-reasoning-bench

# The README's speed table of every size: a thousand single puzzles per size.
bench-sizes: bench-build
	$(build)-bench/bench/safe-puzzle-sizes-bench

# measure_reasoning per size on a fixed corpus: what grading a puzzle costs.
bench-reasoning: bench-build
	$(build)-bench/bench/safe-puzzle-reasoning-bench

# The benchmark's own check of the solver against the oracle on its corpus, then every benchmark
# timed briefly: a few seconds, for CI. `make bench` gives the figures to quote.
bench-check: bench-build
	$(build)-bench/bench/safe-puzzle-bench --benchmark_repetitions=1 --benchmark_min_time=0.1
	$(build)-bench/bench/safe-puzzle-sizes-bench --benchmark_repetitions=3 \
	  --benchmark_min_time=0.1 --benchmark_filter=-10x6
	$(build)-bench/bench/safe-puzzle-reasoning-bench --benchmark_min_time=0.1

clean:
	rm -rf $(build) $(addprefix $(build)-,dev windows sanitize tsan fuzz memcheck tidy bench) $(web_build)

# The web page: the core compiled to WebAssembly by Debian's emscripten into a static site in
# WEB_DIR/site; its browser tests and speed script drive Debian's Chromium through
# playwright-core, and one game Debian's Firefox ESR through puppeteer-core (npm ci, from
# package-lock.json). emcc needs Debian's node modules (acorn).
WEB_DIR ?= build-web
WEB_PORT ?= 8000
web_build := $(abspath $(WEB_DIR))
web_env = NODE_PATH=/usr/share/nodejs

.PHONY: web serve test-web bench-web bench-web-sizes

test_suites += test-web
test_jobs += web

# Built for size: the .wasm is most of the site, which a phone loads before the first puzzle
# (-Os: 177 KiB against 284 KiB with -O2).
web: node_modules/.package-lock.json
	$(call need,build web)
	$(web_env) emcmake cmake -S . -B $(web_build) -DCMAKE_BUILD_TYPE=MinSizeRel -DSAFE_PUZZLE_WERROR=ON $(CMAKE_FLAGS)
	$(web_env) cmake --build $(web_build) -j $(JOBS)

serve: web
	python3 -m http.server --bind 127.0.0.1 --directory $(web_build)/site $(WEB_PORT)

node_modules/.package-lock.json: package.json package-lock.json
	PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund

# The tests compare the page with the native program, so both are built first. Each browser
# test has TEST_TIMEOUT seconds, and the whole run five times that, so a hang fails by name.
test-web: web all node_modules/.package-lock.json
	SAFE_PUZZLE_SITE=$(web_build)/site SAFE_PUZZLE_BIN=$(build)/safe-puzzle \
	  SAFE_PUZZLE_ARTIFACTS=$(web_build)/artifacts \
	  timeout $$(($(TEST_TIMEOUT) * 5)) node --test --test-timeout=$$(($(TEST_TIMEOUT) * 1000)) tests/web/

bench-web: web all node_modules/.package-lock.json
	SAFE_PUZZLE_SITE=$(web_build)/site SAFE_PUZZLE_BIN=$(build)/safe-puzzle node bench/web_speed.mjs

# The page's time per random puzzle at every size's usual people, against the native program's.
bench-web-sizes: web all node_modules/.package-lock.json
	SAFE_PUZZLE_SITE=$(web_build)/site SAFE_PUZZLE_BIN=$(build)/safe-puzzle node tests/web/size_speed.mjs
