# Thin wrapper over the CMake presets. Each target first installs what it needs when it is
# missing (scripts/install-build-deps): the program needs a compiler, CMake and make; each test
# suite names the tools it runs, so `make run` brings no test tool.
.PHONY: configure build run install test test-program test-shipping test-formats test-sanitize
.PHONY: fuzz bench
.PHONY: format generated package test-package web serve-web test-web gallery sector-map
.PHONY: test-library npm-package test-npm

PREFIX ?= /usr/local
# Compiles and tests run side by side, one a processor.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The builds under this one do not announce every directory they enter.
MAKEFLAGS += --no-print-directory
# Seconds each fuzz target runs for in `make fuzz`; CI gives each 60.
FUZZ_SECONDS ?= 10
FUZZ_TARGETS := name_entry command_line

DEPS := ./scripts/install-build-deps
BUILD = cmake --build --parallel $(JOBS) --preset
CTEST = ctest --parallel $(JOBS) --preset

# Configuring prints only warnings and errors; the build reports each target, not each file.
configure:
	$(DEPS)
	cmake --preset default >/dev/null

build: configure
	$(BUILD) default --target xenogen

run: build
	./build/default/xenogen $(ARGS)

# Builds only the program; DESTDIR works too, for a staged install.
install: build
	cmake --install build/default --prefix $(PREFIX)

# Every test of the program's build: its own tests, the manual page and completions, and the
# formats read back by real tools. Each suite installs the tools it runs.
test: test-program test-shipping test-formats

# The program's tests (GoogleTest), and that `make build` installs no test tool.
test-program:
	$(DEPS) tests
	cmake --preset default >/dev/null
	$(BUILD) default --target xenogen_tests
	$(CTEST) default

# The manual page, the completions in bash, zsh and fish, and the installed tree.
test-shipping:
	$(DEPS) shipping
	cmake --preset default >/dev/null
	$(BUILD) default --target xenogen
	$(CTEST) shipping

# The report formats read back by real tools: jq, a JSON Schema validator, cmark-gfm, chromium.
test-formats:
	$(DEPS) formats
	cmake --preset default >/dev/null
	$(BUILD) default --target xenogen
	$(CTEST) formats

# Every suite above under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	$(DEPS) tests shipping formats
	cmake --preset sanitize >/dev/null
	$(BUILD) sanitize
	$(CTEST) sanitize

# Each target starts from the checked-in corpus (tests/fuzz/corpus) and keeps what it finds
# under build/fuzz, so the checked-in corpus changes only by hand.
fuzz:
	$(DEPS) fuzz
	cmake --preset fuzz
	$(BUILD) fuzz
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$target && \
	  ./build/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/$$target- build/fuzz/corpus/$$target \
	    tests/fuzz/corpus/$$target || exit 1; \
	done

bench:
	$(DEPS) bench
	cmake --preset default >/dev/null
	$(BUILD) default --target xenogen_bench xenogen_count_generated xenogen
	./build/default/xenogen_bench
	./bench/generation-instructions
	./build/default/xenogen_count_generated deciding 2000
	./bench/peak-memory

# docs/portraits.png: the portraits of 30 seeds that between them show every body plan, way of
# moving and covering, and the range of builds, colours and markings, rendered by chromium.
gallery: build
	$(DEPS) formats
	./scripts/gallery build/default/xenogen docs/portraits.png

# docs/sector-map.png: the sector map of a cast of twelve, rendered by chromium.
sector-map: build
	$(DEPS) formats
	./scripts/sector-map build/default/xenogen docs/sector-map.png

package:
	$(DEPS) package
	cmake --preset default >/dev/null
	$(BUILD) default --target package

test-package: package
	$(CTEST) package

# The library as other programs build it: installed under a scratch prefix, the example in
# examples/cpp built with CMake's find_package and with pkg-config, printing the program's bytes.
test-library:
	$(DEPS) library
	cmake --preset default >/dev/null
	$(BUILD) default --target xenogen
	$(CTEST) library

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

# Rewrites the derived files kept in the repository (README.md's options and key table, the JSON
# Schemas) from the option and field tables, with the generator, tools/generate.
generated: configure
	$(BUILD) default --target xenogen_generate
	./build/default/xenogen_generate write .

# The static site in build/web, compiled with Emscripten from the same sources.
web:
	$(DEPS) web
	emcmake cmake --preset web
	$(BUILD) web

# Serves build/web on 127.0.0.1 (PORT=8000 by default).
serve-web: web
	node web/serve.mjs build/web --port $(or $(PORT),8000)

# The page's tests: the engine under Node.js against the native program, the page in Chromium,
# and the development server.
test-web: build web web/node_modules/.package-lock.json
	ctest --preset web

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund

# The npm package, build/npm/xenogen-VERSION.tgz: the engine as an ES module, built with
# Emscripten in the web build, and packed by npm.
npm-package:
	$(DEPS) web
	emcmake cmake --preset web >/dev/null
	$(BUILD) web --target xenogen_npm_package
	rm -f build/npm/xenogen-*.tgz
	cd build/npm/xenogen && npm pack --pack-destination .. --loglevel=warn >/dev/null
	@echo "Packed $$(ls build/npm/xenogen-*.tgz)"

# The npm package as a project uses it: installed from its tarball into a scratch project, its
# functions checked against the native program under Node.js's test runner, and a TypeScript
# file that uses every export checked by tsc.
test-npm: build npm-package web/node_modules/.package-lock.json
	ctest --preset npm
