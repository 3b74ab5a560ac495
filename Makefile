# Thin wrapper over the CMake presets.
.PHONY: deps run test test-sanitize bench build format

deps:
	./scripts/install-build-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./build/default/xenogen $(ARGS)

test: build
	ctest --preset default

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: build
	./build/default/xenogen_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')
