# make run  — installs what is missing, builds, starts Karvane
# make test — installs what is missing, builds, runs every test
# make fuzz — builds the fuzz targets with clang (build-fuzz) and runs each for FUZZ_SECONDS
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test asan-test fuzz format bench clean

deps:
	@bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/karvane

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The plain C++ layers under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKARVANE_WITH_QT=OFF -DKARVANE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

# The libFuzzer targets of tests/fuzz, each run for FUZZ_SECONDS seconds; see scripts/fuzz.
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz

bench: build
	$(BUILD)/bin/karvane-bench

format: configure
	cmake --build $(BUILD) --target format

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
