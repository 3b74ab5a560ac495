# Thin wrapper over the CMake presets.
.PHONY: deps configure run test test-sanitize bench build format install package test-package

PREFIX ?= /usr/local

deps:
	./scripts/install-build-deps

configure: deps
	cmake --preset default

build: configure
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

# Builds only the program; DESTDIR works too, for a staged install.
install: configure
	cmake --build --preset default --target xenogen
	cmake --install build/default --prefix $(PREFIX)

package: build
	./scripts/install-build-deps package
	cmake --build --preset default --target package

test-package: package
	ctest --preset package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')
