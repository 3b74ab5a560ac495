# Thin wrapper over the CMake presets.
.PHONY: deps run test test-sanitize bench build format web serve-web test-web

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
