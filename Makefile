# The two commands of the README: `make run` and `make test`.
.PHONY: run test build deps bench screenshot clean

JOBS ?= $(shell nproc)
# Arguments for the program, e.g. make run ARGS="--scale 2".
ARGS ?=

deps:
	@scripts/install-deps

# Only what the window needs: the library and the program, and the C++ example AI that
# data/ais.txt lists (commented out) for the selector.
run: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target tokokupuro example_greedy_ai
	./build/default/tokokupuro $(ARGS)

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Everything, in every preset: see scripts/run-tests. Its last line sums up all stages.
test: deps
	@JOBS=$(JOBS) scripts/run-tests

bench: build
	@for b in build/default/bench/*_bench; do echo "== $$b"; $$b; done

# Redraws docs/screenshot.png and docs/study.png, the README's pictures of the window, with the offscreen back end.
screenshot: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target app_tests
	scripts/screenshot update build/default/tests/app_tests

clean:
	rm -rf build
