# make run: install what is missing, build in Release, start the program.
# make test: the same, then every test, and again built with the address
# and undefined-behaviour sanitizers.
# make web: the program for a web browser in build-web/; make web-run
# serves it on 127.0.0.1 and prints the address to open.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
WEB_DIR ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc)

.PHONY: run test deps build build-sanitize web web-run web-bench clean

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKALVOREN_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/kalvoren

web: deps
	JOBS=$(JOBS) sh tools/build-web.sh $(WEB_DIR)

web-run: web
	node web/serve.mjs $(WEB_DIR) $(WEB_PORT)

web-bench: web build
	node bench/web_frames.mjs $(WEB_DIR) $(BUILD_DIR)/bench/bench_frames

test: build build-sanitize
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_DIR)
