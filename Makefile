# make run   build the package, install it into the demo data directory, start quibmnp
# make test  build everything and run every test (also under the sanitizers)
# make build build the package into build/package/

BUILD   ?= build
DEMO    ?= demo
JOBS    ?= $(shell nproc)

# What building and running the programs needs, and what the tests need besides.
RUN_PACKAGES  = cmake g++ make pkg-config libncurses-dev libcli11-dev nlohmann-json3-dev libcairo2-dev libcups2-dev fonts-dejavu-core
TEST_PACKAGES = libgtest-dev libgmock-dev libbenchmark-dev tmux python3 clang libclang-rt-14-dev \
                poppler-utils cups-daemon cups-client groff-base

.PHONY: all deps run-deps build run test sanitize fuzz clean

all: build

# Every stage of build and test shows one line; its whole output is kept in a log
# under $(LOGS), and a stage that fails shows its errors and failing tests in full.
LOGS    = $(BUILD)/logs
QUIETLY = sh tools/quietly.sh --keep
# cmake -S . -B DIR, with what the layer check reads of the build besides.
CONFIGURE = sh tools/configure.sh .

# Installs the Debian packages the build and the tests need, when one is missing.
deps:
	@$(QUIETLY) $(LOGS)/packages.log "Debian packages" \
	    sh tools/install-packages.sh $(RUN_PACKAGES) $(TEST_PACKAGES)

run-deps:
	@sh tools/quietly.sh $(BUILD)/packages.log "Installing the Debian packages" \
	    sh tools/install-packages.sh $(RUN_PACKAGES)

build: deps
	@$(QUIETLY) $(LOGS)/build.log "Building the package, the tests and the benchmarks" sh -c ' \
	    $(CONFIGURE) $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DQUIB_BENCHMARKS=ON \
	          -DQUIB_NEWER_BUILD=ON && \
	    cmake --build $(BUILD) -j $(JOBS)'

# The package alone (no tests, no benchmarks), its output in $(BUILD)/build.log; the
# delivered installer sets up the demo directory (keeping the settings and the
# address header saved there), and the installed quibmnp starts in it. Its exit
# code is its own business: the terminal keeps its end screen and nothing else.
run: run-deps
	@sh tools/quietly.sh $(BUILD)/build.log "Building the package" sh -c ' \
	    $(CONFIGURE) $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	          -DQUIB_BENCHMARKS=OFF -DQUIB_NEWER_BUILD=ON && \
	    cmake --build $(BUILD) -j $(JOBS)'
	@sh tools/install-demo.sh $(BUILD)/package $(DEMO)
	@cd $(DEMO) && ./quibmnp || true

# The first report of a sanitizer aborts the process that made it (a headless run's
# child too), so the test that met it fails.
SANITIZER_OPTIONS = halt_on_error=1:abort_on_error=1

# The suite again under AddressSanitizer and UBSan: its build and its run.
define sanitizer_stages
	@$(QUIETLY) $(LOGS)/sanitize-build.log "Building for AddressSanitizer and UBSan" sh -c ' \
	    $(CONFIGURE) $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUIB_SANITIZE=ON \
	          -DQUIB_BENCHMARKS=OFF -DQUIB_NEWER_BUILD=OFF && \
	    cmake --build $(BUILD)-sanitize -j $(JOBS)'
	@$(QUIETLY) $(LOGS)/sanitize-test.log "Running the tests under the sanitizers" sh -c ' \
	    cd $(BUILD)-sanitize && \
	    ASAN_OPTIONS=$(SANITIZER_OPTIONS) UBSAN_OPTIONS=$(SANITIZER_OPTIONS):print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS) -LE "e2e|scratch_tree"'
endef

# The fuzz targets of the file readers: their build and their run.
define fuzz_stages
	@$(QUIETLY) $(LOGS)/fuzz-build.log "Building the fuzz targets" sh -c ' \
	    $(CONFIGURE) $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	          -DQUIB_FUZZ=ON -DQUIB_BENCHMARKS=OFF -DQUIB_NEWER_BUILD=OFF && \
	    cmake --build $(BUILD)-fuzz -j $(JOBS)'
	@$(QUIETLY) $(LOGS)/fuzz-test.log "Running the fuzz targets" sh -c 'cd $(BUILD)-fuzz && ctest --output-on-failure -j $(JOBS)'
endef

# Every test on the ordinary build first, then the sanitizer and the fuzz stages: a
# failure of the plain tests shows at once, before the longer builds begin.
# A test that builds a scratch tree of its own builds it with the same jobs.
test: build
	@$(QUIETLY) $(LOGS)/test.log "Running the tests" sh -c 'cd $(BUILD) && \
	    CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) ctest --output-on-failure -j $(JOBS)'
	$(sanitizer_stages)
	$(fuzz_stages)

sanitize: deps
	$(sanitizer_stages)

fuzz: deps
	$(fuzz_stages)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz
