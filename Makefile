# The two commands of the README: `make run` and `make test`.
.PHONY: run test build deps bench clean

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/default/tokokupuro

test: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)
	cmake --preset asan-ubsan
	cmake --build --preset asan-ubsan -j $(JOBS)
	ctest --preset asan-ubsan -j $(JOBS)
	@if [ -x scripts/run-fuzz ]; then scripts/run-fuzz; fi

bench: build
	@for b in build/default/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build
