# Thin wrapper over the CMake presets.
.PHONY: deps run test test-sanitize fuzz bench build format

# Seconds each fuzz target runs for in `make fuzz`; CI gives each 60.
FUZZ_SECONDS ?= 10
FUZZ_TARGETS := name_entry command_line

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

# Each target starts from the checked-in corpus (tests/fuzz/corpus) and keeps what it finds
# under build/fuzz, so the checked-in corpus changes only by hand.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$target && \
	  ./build/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/$$target- build/fuzz/corpus/$$target \
	    tests/fuzz/corpus/$$target || exit 1; \
	done

bench: build
	./build/default/xenogen_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')
