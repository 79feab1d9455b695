# The front door: every target installs what is missing and builds first.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
SOURCES = $(shell find src tests bench fuzz examples -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: run test build bench sanitize tsan fuzz tidy format format-check packages clean

run: build
	build/keel show

# The tests run in shards side by side, one a core, each test once.
test: build
	scripts/run-shards $(JOBS) build/keel_tests --gtest_brief=1

build: packages
	cmake --preset $(if $(CI),ci,release)
	cmake --build build -j $(JOBS)

# Each benchmark runs in a process of its own, so that none inherits the heap that another left behind.
BENCHMARKS = NodeFloor LayoutBuild SkillFormula JsonParse TableLoad TableLoadTenfold FrameDraw

bench: build
	@for name in $(BENCHMARKS); do build/keel_bench --benchmark_filter="^$$name(/|$$)" 2>&1 | grep -E "^$$name|rror" || exit 1; done

# The survey of table fields builds every screen again for each field: the release run keeps it. The rest run in
# shards side by side, each test once; under the sanitizers a shard may take 2.5 GB, so there are as many as the cores
# and the memory free (3.5 GB a shard) both allow.
MEMORY_FREE_GB = $(shell awk '/^MemAvailable:/ { print int($$2 / 1048576) }' /proc/meminfo)
SHARDS ?= $(shell fit=$$(( $(MEMORY_FREE_GB) * 2 / 7 )); fit=$$(( $(JOBS) < fit ? $(JOBS) : fit )); echo $$(( fit > 0 ? fit : 1 )))
sanitize: packages
	cmake --preset sanitize
	cmake --build build-sanitize -j $(JOBS) --target keel keel_tests
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leaks.supp scripts/run-shards $(SHARDS) build-sanitize/keel_tests \
	  --gtest_brief=1 --gtest_filter=-TableFields.*
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leaks.supp build-sanitize/keel check

# The library's threaded tests and the render of every screen, on four cores under the thread sanitizer. What it finds
# inside the drawing and font libraries, which are not built for it, tests/threads.supp leaves out, each with its reason.
# The test that draws every screen alone and among others is left to the other runs: its threads are the render's own,
# which the render of every screen runs here, and alone it draws the 768 layouts three times over.
TSAN_SETTINGS = suppressions=$(CURDIR)/tests/threads.supp halt_on_error=1
ALONE_AND_AMONG_OTHERS = Render.DrawsEveryScreenAloneAsAmongOthers
tsan: packages
	cmake --preset tsan
	cmake --build build-tsan -j $(JOBS) --target keel keel_thread_tests keel_first_calls
	TSAN_OPTIONS="$(TSAN_SETTINGS)" scripts/on-cores 4 build-tsan/keel_thread_tests --gtest_brief=1 \
	  --gtest_filter=-$(ALONE_AND_AMONG_OTHERS)
	TSAN_OPTIONS="$(TSAN_SETTINGS)" scripts/on-cores 4 build-tsan/keel render --all -o build-tsan/screens \
	  >build-tsan/render.txt
	@tail -n 1 build-tsan/render.txt

fuzz:
	@scripts/install-packages clang libclang-rt-dev
	cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	fuzz/run build-fuzz $(FUZZ_SECONDS)

# Layouts and wiring are tables in all but form, and are left out.
tidy: build
	@scripts/install-packages clang-tidy
	@find src -name '*.cpp' -not -path 'src/ui/*' -not -path 'src/app/wiring/*' \
	  | xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet

format: packages
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 20 clang-format -i

format-check: packages
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 20 clang-format --dry-run --Werror

packages:
	@scripts/install-packages

clean:
	rm -rf build build-*
