# Scrivix: make run | make test | make bench | make documents | make install | make deps
#         make sanitize | make fuzz
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
JOBS ?= 2
PREFIX ?= /usr/local
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test bench run install documents screenshots format clean sanitize fuzz

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCRIVIX_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS) --target scrivix_bench scrivix_window_bench scrivix_conversion_bench
	$(BENCH_DIR)/bench/scrivix_bench
	$(BENCH_DIR)/bench/scrivix_window_bench
	$(BENCH_DIR)/bench/scrivix_conversion_bench

# The whole suite built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, leaks checked; reports from inside Qt, fontconfig
# and LibreOffice are suppressed by the files in tests/sanitize.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DSCRIVIX_SANITIZE=ON -DSCRIVIX_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
		ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$(CURDIR)/tests/sanitize/ubsan.supp \
		ctest --output-on-failure -j $(JOBS)

# Every libFuzzer harness of tests/fuzz for FUZZ_SECONDS each, one after another.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DSCRIVIX_FUZZ=ON -DSCRIVIX_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target scrivix_fuzzers
	./tests/fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

run: build
	$(BUILD_DIR)/scrivix

# The programs, their data, the manual and the desktop entry, icon, client-file
# type and AppStream metadata under $(PREFIX).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A PDF of every fixture client's documents in $(BUILD_DIR)/documents, for reading by eye.
documents: build
	./scripts/make-documents.sh $(BUILD_DIR)

# Pictures of the window for docs/screenshots, taken offscreen.
screenshots: build
	SCRIVIX_SCREENSHOT_DIR=$(CURDIR)/docs/screenshots $(BUILD_DIR)/tests/scrivix_gui_tests --gtest_filter='*Screenshot*'
	SCRIVIX_SCREENSHOT_DIR=$(CURDIR)/docs/screenshots $(BUILD_DIR)/tests/dialogs/scrivix_dialog_tests --gtest_filter='*Screenshot*'

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
