# Thin wrapper over the CMake presets.
.PHONY: deps configure run test test-sanitize fuzz bench build format install package test-package
.PHONY: web serve-web test-web gallery

PREFIX ?= /usr/local
# The builds under this one do not announce every directory they enter.
MAKEFLAGS += --no-print-directory
# Seconds each fuzz target runs for in `make fuzz`; CI gives each 60.
FUZZ_SECONDS ?= 10
FUZZ_TARGETS := name_entry command_line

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

# Each target starts from the checked-in corpus (tests/fuzz/corpus) and keeps what it finds
# under build/fuzz, so the checked-in corpus changes only by hand.
fuzz:
	./scripts/install-build-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$target && \
	  ./build/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/$$target- build/fuzz/corpus/$$target \
	    tests/fuzz/corpus/$$target || exit 1; \
	done

bench:
	./scripts/install-build-deps bench
	cmake --preset default >/dev/null
	cmake --build --preset default --target xenogen_bench xenogen_count_generated xenogen
	./build/default/xenogen_bench
	./bench/generation-instructions
	./build/default/xenogen_count_generated deciding 2000
	./bench/peak-memory

# docs/portraits.png: the portraits of 24 seeds that between them show every body plan, way of
# moving and covering, rendered by chromium.
gallery: build
	./scripts/gallery build/default/xenogen docs/portraits.png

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

# The static site in build/web, compiled with Emscripten from the same sources.
web:
	./scripts/install-build-deps web
	emcmake cmake --preset web
	cmake --build --preset web

# Serves build/web on 127.0.0.1 (PORT=8000 by default).
serve-web: web
	node web/serve.mjs build/web --port $(or $(PORT),8000)

# The page's tests: the engine under Node.js against the native program, the page in Chromium.
test-web: build web web/node_modules/.package-lock.json
	ctest --preset web

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund
