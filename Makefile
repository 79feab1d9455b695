# The front door: every target installs what is missing and builds first.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench fuzz examples -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: run test build bench format format-check packages clean

run: build
	build/keel show

test: build
	build/keel_tests --gtest_brief=1

build: packages
	cmake --preset $(if $(CI),ci,release)
	cmake --build build -j $(JOBS)

bench: build
	build/keel_bench

format: packages
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 20 clang-format -i

format-check: packages
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 20 clang-format --dry-run --Werror

packages:
	@scripts/install-packages

clean:
	rm -rf build build-*
