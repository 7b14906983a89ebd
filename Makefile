# The front door. The build itself is CMake's; its variants are in CMakePresets.json.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_SECONDS ?= 5

MAKEFLAGS += --no-print-directory

# $(call build,PRESET,TARGET) and $(call run-tests,PRESET)
build = cmake --preset $(1) >/dev/null && \
        cmake --build build/$(1) --parallel $(JOBS) --target $(2)
run-tests = $(call build,$(1),all) && \
            ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error

# The optimised builds, with and without the tests, are compiled with a profile of the engine at
# work, recorded first.
record-profile = scripts/record-profile release $(JOBS)

.NOTPARALLEL:
.PHONY: all run test check lint sanitize fuzz bench format clean

all:
	@scripts/install-packages engine
	@$(record-profile)
	@$(call build,release,dist)

run: all
	@cd dist && ./torva

test:
	@scripts/install-packages engine tests
	@$(record-profile)
	@$(call run-tests,test)

check: lint sanitize fuzz

lint:
	@scripts/install-packages engine tests checks
	@cmake --preset lint >/dev/null
	@scripts/lint $(JOBS)

sanitize:
	@scripts/install-packages engine tests
	@$(call run-tests,asan)
	@$(call run-tests,tsan)

fuzz:
	@scripts/install-packages engine checks
	@$(call build,fuzz,all)
	@scripts/fuzz $(FUZZ_SECONDS) $(JOBS)

bench:
	@scripts/install-packages engine tests bench
	@$(record-profile)
	@$(call build,test,torva_bench)
	@build/test/torva_bench

format:
	@scripts/install-packages checks
	@find src tests fuzz bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# dist/ stays: it may hold your configuration and your games.
clean:
	rm -rf build
