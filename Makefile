# Two commands on a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
DEPS_STAMP := build/.deps-ok

.PHONY: run test deps release debug bench check soak lint clean

deps: $(DEPS_STAMP)

$(DEPS_STAMP): scripts/install-deps.sh
	scripts/install-deps.sh
	@mkdir -p build && touch $@

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

run: release
	./build/release/veltrano

test: debug
	ctest --preset debug -j $(JOBS)

bench: release
	for b in build/release/bench_*; do $$b; done

# 2000 whole runs under the sanitizers; fails on any error line or report.
soak: debug
	scripts/soak.sh

# clang-format and the naming rules of clang-tidy, each when it is installed
# (scripts/install-deps.sh --lint); not needed by `make test`.
lint:
	scripts/lint.sh

check: release
	./build/release/veltrano-cli check

clean:
	rm -rf build
