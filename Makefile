# The targets and what each installs and builds: make help.  Each one
# first installs the Debian packages its job needs that are missing
# (tools/install-deps.sh, lists in tools/packages/).  With CI=true
# (.ci/run) compiler warnings are errors.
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
# A fresh build folder is made without the tests, which need GoogleTest;
# one already made keeps its choice, so that make run after make test
# leaves the tests in place.
TESTS_IF_NEW := $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

.PHONY: program help run test deps-run deps-web deps-test configure build build-sanitize build-tsan \
  soak fuzz install uninstall web web-run web-bench bench-cpu pot clean

program: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kalvoren

help:
	@echo "make                       build the program in $(BUILD_DIR)/ (Release)"
	@echo "make run                   the same, then start it"
	@echo "make test                  build with the tests, then run every test; the unit"
	@echo "                           tests again under the address and undefined-behaviour"
	@echo "                           sanitizers, the window thread under ThreadSanitizer"
	@echo "make soak SECONDS=N        the random-input soak for N seconds on every core"
	@echo "make fuzz SECONDS=N        the lesson reader under libFuzzer for N seconds"
	@echo "make install PREFIX=DIR    build, then install under DIR ($(PREFIX))"
	@echo "make uninstall PREFIX=DIR  remove what make install put there"
	@echo "make web                   the program for a web browser in $(WEB_DIR)/"
	@echo "make web-run               the same, served on 127.0.0.1:$(WEB_PORT) (WEB_PORT=N)"
	@echo "make web-bench             frame times in headless Chromium and natively"
	@echo "make bench-cpu             the program's CPU in its window under Xvfb, 10 s a state"
	@echo "make pot                   po/kalvoren.pot, the catalogues' template, made again"
	@echo "                           from the code (then msgmerge -U po/<code>.po po/kalvoren.pot)"
	@echo "make clean                 remove the build folders"
	@echo "make help                  this list"
	@echo "Each first installs the missing Debian packages of its job, listed in"
	@echo "tools/packages/: run.txt; web.txt as well for web; all three for test."

deps-run:
	@sh tools/install-deps.sh run

deps-web:
	@sh tools/install-deps.sh web

deps-test:
	@sh tools/install-deps.sh test

configure: deps-run
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DKALVOREN_WERROR=$(WERROR) $(TESTS_IF_NEW)

build: deps-test
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DKALVOREN_WERROR=$(WERROR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps-test
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKALVOREN_SANITIZE=ON -DKALVOREN_WERROR=$(WERROR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

build-tsan: deps-test
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVOREN_TSAN=ON -DKALVOREN_WERROR=$(WERROR)
	cmake --build $(TSAN_DIR) -j $(JOBS)

run: program
	./$(BUILD_DIR)/kalvoren

web: deps-web
	JOBS=$(JOBS) sh tools/build-web.sh $(WEB_DIR)

web-run: web
	node web/serve.mjs $(WEB_DIR) $(WEB_PORT)

web-bench: web build
	node bench/web_frames.mjs $(WEB_DIR) $(BUILD_DIR)/bench/bench_frames

bench-cpu: build
	bench/cpu_usage.sh $(BUILD_DIR)/kalvoren

test: build build-sanitize build-tsan
	sh tools/run-tests.sh $(BUILD_DIR) -j $(JOBS)
	sh tools/run-tests.sh $(SANITIZE_DIR) -j $(JOBS) -L unit
	sh tools/run-tests.sh $(TSAN_DIR)
	sh tests/fuzz/fuzz_lessons.sh . $(BUILD_DIR)/fuzz 30

soak: build-sanitize
	tests/soak/long_soak.sh ./$(SANITIZE_DIR)/tests/soak/kalvoren_soak $(JOBS) $(SECONDS) $(SEED)

fuzz: deps-test
	sh tests/fuzz/fuzz_lessons.sh . $(BUILD_DIR)/fuzz $(SECONDS)

# Everything the install rules name: the program, its icon and manual page.
install: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	sh tools/install.sh $(BUILD_DIR) $(PREFIX)

uninstall:
	sh tools/uninstall.sh $(PREFIX)

pot: deps-run
	sh tools/update-pot.sh

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR) $(WEB_DIR)
