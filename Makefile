# The two everyday commands: `make run` and `make test`. Both install what is
# missing (scripts/bootstrap.sh), configure and build before they act.
JOBS ?= $(shell nproc)

.PHONY: run test bench asan bootstrap build-% check-data format clean crash-test fuzz soak screenshots

bootstrap:
	@bash scripts/bootstrap.sh

build-%: bootstrap
	@cmake --preset $* >/dev/null
	@cmake --build --preset $* -j $(JOBS)

run: build-release
	@bash scripts/run.sh build/release/haulstrike

test: build-debug
	@ctest --preset debug -j $(JOBS)

asan: build-asan
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j $(JOBS)

# bench_render draws in a window: without a display it runs under Xvfb.
bench: build-release
	@for b in build/release/bench_*; do echo "== $$b"; \
	  display=; [ "$${b##*/}" = bench_render ] && [ -z "$$DISPLAY" ] && display="xvfb-run -a"; \
	  $$display $$b --benchmark_counters_tabular=true || exit 1; done

screenshots: build-debug
	@bash scripts/screenshots.sh build/debug/haulstrike

# Simulated power cuts and SIGKILLs under the saved-settings store (docs/reliability.md).
CUTS ?= 10000
KILLS ?= 1000
crash-test: build-release
	@build/release/hs_power_cut $(CUTS)
	@build/release/hs_kill_test build/release/haulstrike $(KILLS)

# The libFuzzer targets (clang), FUZZ_SECONDS each, seeded from the shipped data and scripts.
FUZZ_SECONDS ?= 30
fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_data_loader fuzz_scenario_parser
	@bash tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# The campaign played again and again for SOAK_FRAMES frames; fails when memory grows.
SOAK_FRAMES ?= 3000000
soak: build-release
	@build/release/hs_soak $(SOAK_FRAMES)

check-data: build-release
	@build/release/haulstrike check-data

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
