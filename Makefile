# make run: install what is missing, build in Release, start the program.
# make test: the same, then every test, and again built with the address
# and undefined-behaviour sanitizers; then the graphics layer's window
# thread under ThreadSanitizer.
# make soak SECONDS=N: the random-input soak for N seconds, on every core,
# in the sanitizer build (it catches undefined behaviour as well as broken
# invariants).
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
TSAN_DIR ?= build-tsan
JOBS ?= $(shell nproc)
SECONDS ?= 600
SEED ?= 1000

.PHONY: run test deps build build-sanitize build-tsan soak clean

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKALVOREN_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

build-tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVOREN_TSAN=ON
	cmake --build $(TSAN_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/kalvoren

test: build build-sanitize build-tsan
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(TSAN_DIR) --output-on-failure

soak: build-sanitize
	tests/soak/long_soak.sh ./$(SANITIZE_DIR)/tests/soak/kalvoren_soak $(JOBS) $(SECONDS) $(SEED)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR)
