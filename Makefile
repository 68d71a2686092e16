# Quick start: `make run` starts the program, `make test` runs every test.
# `make check` runs every test again in a build with the address and
# undefined-behaviour checks; `make fuzz` runs each fuzz target for
# FUZZ_SECONDS. WERROR=ON makes warnings errors (CI uses it).
BUILD ?= build
CHECK_BUILD ?= build-check
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS = textform fields cli icsfold
JOBS ?= 2
WERROR ?= OFF

.PHONY: setup configure build run test check fuzz bench package clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEL_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: no tests or benchmarks to wait for.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target korvel korvel-cli
	@$(BUILD)/korvel

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The checked build: no benchmarks, every test, the windows' offscreen.
check: setup
	@cmake -S . -B $(CHECK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON \
	  -DKORVEL_BENCH=OFF -DKORVEL_WERROR=$(WERROR) >/dev/null
	@cmake --build $(CHECK_BUILD) -j $(JOBS)
	@cd $(CHECK_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each fuzz target on a corpus of its own (seeded from tests/fuzz/<name>).
# A finding is kept under $(FUZZ_BUILD)/findings and fails the run.
fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKORVEL_FUZZ=ON -DKORVEL_TESTS=OFF -DKORVEL_BENCH=OFF -DKORVEL_WERROR=$(WERROR) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target korvel-fuzzers
	@for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$f $(FUZZ_BUILD)/findings; \
	  dict=; [ -f fuzz/$$f.dict ] && dict=-dict=fuzz/$$f.dict; \
	  echo "== fuzz $$f ($(FUZZ_SECONDS) s)"; \
	  if ! $(FUZZ_BUILD)/fuzz/korvel-fuzz-$$f -max_total_time=$(FUZZ_SECONDS) -timeout=30 -rss_limit_mb=2048 \
	      -artifact_prefix=$(FUZZ_BUILD)/findings/$$f- $$dict $(FUZZ_BUILD)/corpus/$$f tests/fuzz/$$f \
	      >$(FUZZ_BUILD)/fuzz-$$f.log 2>&1; then \
	    tail -n 60 $(FUZZ_BUILD)/fuzz-$$f.log; echo "fuzz $$f: a finding, see $(FUZZ_BUILD)/findings"; exit 1; \
	  fi; \
	  tail -n 1 $(FUZZ_BUILD)/fuzz-$$f.log; \
	done

bench: build
	@for b in $(BUILD)/bench/korvel-*bench; do echo "== $$b"; $$b; done
	@echo "== bench/list_memory.sh"; bench/list_memory.sh $(BUILD)/korvel-cli

# The Debian package: $(BUILD)/korvel_<version>_<arch>.deb.
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target package

clean:
	@rm -rf $(BUILD) $(CHECK_BUILD) $(FUZZ_BUILD)
