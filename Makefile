# Thin wrapper over the CMake presets.
.PHONY: deps configure run test test-sanitize bench build format install package test-package

PREFIX ?= /usr/local
# The builds under this one do not announce every directory they enter.
MAKEFLAGS += --no-print-directory

deps:
	./scripts/install-build-deps

# Configuring prints only warnings and errors; the build reports each target, not each file.
configure: deps
	cmake --preset default >/dev/null

build: configure
	cmake --build --preset default

run: build
	./build/default/xenogen $(ARGS)

test: build
	ctest --preset default

test-sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize
	ctest --preset sanitize

bench:
	./scripts/install-build-deps bench
	cmake --preset default >/dev/null
	cmake --build --preset default --target xenogen_bench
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
