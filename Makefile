# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README. Both install what is missing first.
RELEASE_DIR := build/release
TEST_DIR    := build/test
JOBS        ?= $(shell nproc)
# ccache (installed by install-deps) keeps compiled objects between builds and between
# clones: paths under this folder are hashed relative to it.
CCACHE      := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR := $(CURDIR)
FUZZ_SECONDS ?= 60

.PHONY: run test build-release build-test build-web-core web web-run web-tools bench-web deps bench fuzz format tidy clean install package

deps:
	@scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_TESTS=OFF $(CCACHE)
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	$(RELEASE_DIR)/bin/vellomar

# Installs the Release build: make install PREFIX=~/.local, or sudo make install
# (PREFIX /usr/local). DESTDIR stages the installation in a folder of its own.
PREFIX ?= /usr/local
install: build-release
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"

# The Debian package, built with Debian's compiler flags (hardening included),
# then checked by lintian, which fails on an error: build/package/vellomar_*.deb.
PACKAGE_DIR := build/package
package: deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=None -DVELLOMAR_TESTS=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/vellomar_*.deb
	cd $(PACKAGE_DIR) && cpack -G DEB
	lintian --fail-on error $(PACKAGE_DIR)/vellomar_*.deb
	@ls $(PACKAGE_DIR)/vellomar_*.deb

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELLOMAR_SANITIZE=ON -DVELLOMAR_WERROR=ON -DVELLOMAR_BENCH=ON $(CCACHE)
	cmake --build $(TEST_DIR) -j $(JOBS)

# The tests, after the licence check (every file says its licence: reuse lint),
# clang-tidy over the program's sources (.clang-tidy) and a bounded
# run of each fuzzer (the files, small and near the 1 MiB limit, and the hand-over
# between copies) over its seed corpus.
test: build-test web
	reuse lint -q || { reuse lint; exit 1; }
	scripts/tidy $(TEST_DIR)
	tests/fuzz/run_fuzz.sh $(FUZZ_SECONDS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)
	cd $(WEB_CORE_DIR) && ctest --output-on-failure -j $(JOBS)

# The core and its tests in WebAssembly, with Debian's emscripten (no Qt): the same
# sources as the desktop's, tested under node.
# Debian's emscripten finds node-acorn through NODE_PATH when node is not Debian's own.
WEB_CORE_DIR := build/web-core
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
build-web-core: deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_CORE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_WERROR=ON \
	  -DVELLOMAR_DESKTOP=$(CURDIR)/$(TEST_DIR)/bin/vellomar $(CCACHE)
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_CORE_DIR) -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_TESTS=OFF -DVELLOMAR_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target bench_deals bench_game bench_table bench_motion bench_solver bench_files \
	  bench_bare_window bench_bare_motion bench_frame_watch vellomar
	build/bench/bench/bench_deals
	build/bench/bench/bench_game
	build/bench/bench/bench_table
	build/bench/bench/bench_motion
	build/bench/bench/bench_solver
	build/bench/bench/bench_files
	bench/startup.sh build/bench/bin/vellomar build/bench/bench/bench_bare_window
	bench/frames.sh build/bench/bin/vellomar build/bench/bench/bench_bare_motion build/bench/bench/bench_frame_watch

# The game in a web browser: the site in build/web/ (static files for any web server),
# and served on http://localhost:8000/ by web-run. The cards and the sounds come from
# the desktop's own tools, built without the tests.
web-tools: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_TESTS=OFF $(CCACHE)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target export_web_cards game_files

web: build-web-core web-tools
	web/build-site.sh $(WEB_CORE_DIR)/site $(RELEASE_DIR)

web-run: web
	node web/tools/serve.mjs build/web 8000

# The browser's figures (docs/BENCHMARKS.md): the site's bytes, the first drawn table, the
# solver in WebAssembly against the same positions native, the frames of the motion.
bench-web: web
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target solver_positions
	node bench/web.mjs build/web $(RELEASE_DIR)/bench/solver_positions $(WEB_CORE_DIR)/bench

# A longer fuzzing session: make fuzz FUZZ_SECONDS=3600
fuzz: deps
	tests/fuzz/run_fuzz.sh $(if $(filter 60,$(FUZZ_SECONDS)),600,$(FUZZ_SECONDS))

# Formats the sources with clang-format; make test checks that nothing is left to do.
format: deps
	scripts/format

# clang-tidy alone, over the test build's sources.
tidy: build-test
	scripts/tidy $(TEST_DIR)

clean:
	rm -rf build
