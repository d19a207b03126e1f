# make run: install what is missing, build in Release, start the program.
# make test: the same, then every test; the unit tests and the soak again
# built with the address and undefined-behaviour sanitizers; then the
# graphics layer's window thread under ThreadSanitizer.  With CI=true
# (.ci/run) compiler warnings are errors.
# make soak SECONDS=N: the random-input soak for N seconds, on every core,
# in the sanitizer build (it catches undefined behaviour as well as broken
# invariants).
# make install PREFIX=...: build, then install under PREFIX (/usr/local by
# default); make uninstall PREFIX=...: remove what it installed.
# make web: the program for a web browser in build-web/; make web-run
# serves it on 127.0.0.1 and prints the address to open.
# make bench-cpu: the program's CPU in its window under Xvfb, 10 s in each
# of a few states.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
TSAN_DIR ?= build-tsan
WEB_DIR ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
SECONDS ?= 600
SEED ?= 1000
WERROR := $(if $(filter true,$(CI)),ON,OFF)

.PHONY: run test deps build build-sanitize build-tsan soak install uninstall web web-run web-bench bench-cpu clean

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DKALVOREN_WERROR=$(WERROR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKALVOREN_SANITIZE=ON -DKALVOREN_WERROR=$(WERROR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

build-tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVOREN_TSAN=ON -DKALVOREN_WERROR=$(WERROR)
	cmake --build $(TSAN_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/kalvoren

web: deps
	JOBS=$(JOBS) sh tools/build-web.sh $(WEB_DIR)

web-run: web
	node web/serve.mjs $(WEB_DIR) $(WEB_PORT)

web-bench: web build
	node bench/web_frames.mjs $(WEB_DIR) $(BUILD_DIR)/bench/bench_frames

bench-cpu: build
	bench/cpu_usage.sh $(BUILD_DIR)/kalvoren

test: build build-sanitize build-tsan
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -L unit
	ctest --test-dir $(TSAN_DIR) --output-on-failure

soak: build-sanitize
	tests/soak/long_soak.sh ./$(SANITIZE_DIR)/tests/soak/kalvoren_soak $(JOBS) $(SECONDS) $(SEED)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The installed files by name: the last install's manifest in the build
# directory may be of another prefix.
uninstall:
	rm -f $(PREFIX)/bin/kalvoren $(PREFIX)/share/applications/kalvoren.desktop \
	  $(PREFIX)/share/icons/hicolor/*/apps/kalvoren.png $(PREFIX)/share/man/man1/kalvoren.1.gz
	rm -rf $(PREFIX)/share/doc/kalvoren

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR) $(WEB_DIR)
