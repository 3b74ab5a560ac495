# Thin wrapper over the CMake presets.
.PHONY: run test test-sanitize build format

build:
	cmake --preset default
	cmake --build --preset default

run: build
	./build/default/xenogen $(ARGS)

test: build
	ctest --preset default

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')
