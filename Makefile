# make run  — installs what is missing, builds, starts Karvane
# make test — installs what is missing, builds, runs every test
# make fuzz — builds the fuzz targets with clang (build-fuzz) and runs each for FUZZ_SECONDS
# make install [PREFIX=...] — builds and installs the program, its desktop entry and icon
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: deps configure build run test asan-test fuzz format bench clean install uninstall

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

# The program, its desktop entry and its icon under PREFIX (/usr/local: run as root;
# PREFIX=$$HOME/.local installs for you alone).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
	@if command -v update-desktop-database >/dev/null; then update-desktop-database -q $(PREFIX)/share/applications || true; fi
	@if command -v gtk-update-icon-cache >/dev/null; then gtk-update-icon-cache -q -t $(PREFIX)/share/icons/hicolor || true; fi

# Removes what the last install put down.
uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	xargs -d '\n' rm -f < $(BUILD)/install_manifest.txt

bench: build
	$(BUILD)/bin/karvane-bench

format: configure
	cmake --build $(BUILD) --target format

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
