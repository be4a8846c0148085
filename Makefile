# Brindlemoor: the two commands that matter are `make run` and `make test`.
# Both install whatever Debian packages are missing, then configure and build.

BUILD      := build
ASAN_BUILD := build-asan
WINDOWS_BUILD := build-windows
# Without debugging information: DWARF in a Windows executable helps no Windows
# debugger, and it doubles the cross build's time.
WINDOWS_CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
                       -DCMAKE_C_COMPILER_LAUNCHER=ccache \
                       -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/Toolchain-x86_64-w64-mingw32.cmake
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
               -DCMAKE_C_COMPILER_LAUNCHER=ccache
WEB_BUILD := build-web
WEB_CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
                   -DCMAKE_C_COMPILER_LAUNCHER=ccache -DBRINDLEMOOR_ENGINE=OFF \
                   -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/Toolchain-emscripten.cmake

# ccache keeps objects between clean clones and CI runs. Paths under the clone are
# hashed relative to it, and the build folder's name is left out of the hash, so
# another checkout of the same source reuses the same objects.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

# Where make install puts the game (DESTDIR stages it elsewhere, for packaging).
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps build run demo test test-asan windows-deps windows test-windows web-deps web test-web \
        bench bench-web fuzz install deb clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	@scripts/run-game $(BUILD)

# A scripted tour of the game on a private virtual X server: PNG screenshots and
# the log in build/demo/.
demo: build
	@scripts/with-xvfb scripts/demo $(BUILD)

# Every test: unit, dialect programs and the X11/OpenGL ones under a private
# virtual X server, then the unit and program tests again under the sanitizers.
test: build
	@scripts/with-xvfb ctest --test-dir $(BUILD) --output-on-failure --timeout 300
	@$(MAKE) --no-print-directory test-asan

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DBRINDLEMOOR_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD)
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure --timeout 300 -L 'unit|programs'

# The Windows build, cross-compiled with MinGW-w64 into build-windows/: the libraries
# come from Debian's source packages, built once by scripts/build-windows-libs into
# ~/.cache/brindlemoor/windows-deps/ and reused by every later build and clone.
windows-deps:
	@scripts/install-windows-deps

windows: windows-deps
	@libs="$$(scripts/build-windows-libs)" && \
	  cmake -S . -B $(WINDOWS_BUILD) $(WINDOWS_CMAKE_FLAGS) -DBRINDLEMOOR_WINDOWS_DEPS="$$libs" >/dev/null
	@cmake --build $(WINDOWS_BUILD)

# The Windows build's tests under Wine, in a fresh Wine prefix on a private virtual X server.
test-windows: windows
	@scripts/with-xvfb scripts/test-windows $(WINDOWS_BUILD)

# The interpreter against yabasic, Python 3 and C++ on the same workloads (installs
# yabasic, hyperfine and valgrind, which nothing else needs), the instructions per
# statement and per FUNCTION call (callgrind), then the allocation count, then
# the CPU an idle engine costs beside a bare GLX program, then the CPU of the audio module.
bench: build
	@bench/interp/install-tools
	@bench/interp/run-bench $(BUILD)
	@bench/interp/count-instructions $(BUILD)
	@$(BUILD)/bench/interp/bench_allocations
	@bench/idle/run-idle $(BUILD)
	@$(BUILD)/bench/audio/bench_audio

# The interpreter built for WebAssembly under node against the native one, on two of the
# workloads above.
bench-web: build web
	@bench/web/run-node-bench $(BUILD) $(WEB_BUILD)

# libFuzzer with the sanitizers over the parser, running programs, data files, the
# game's save loading and generated programs: FUZZ_SECONDS each (default 180). Installs
# clang 16 for itself; faults found land in tests/fuzz/regressions/ for the replay test.
fuzz: deps
	@tests/fuzz/run-fuzz

# The game, qbrun, the data, the menu entry, icons, metainfo and manual pages.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the game in build/deb/.
deb: build
	@scripts/make-deb $(BUILD) $(BUILD)/deb

# The WebAssembly build with Debian's Emscripten, in build-web/: for now the libraries
# below the engine, the tools (qbrun runs under node) and their tests. The libraries it
# links are compiled from Debian's source packages once and kept outside the clone
# (scripts/build-web-libs). Emscripten's own tools find Debian's node modules only
# through NODE_PATH when the node on PATH is not Debian's.
web-deps:
	@scripts/install-web-deps

web test-web bench-web: export NODE_PATH := /usr/share/nodejs
web: web-deps
	@prefix="$$(scripts/build-web-libs)" && \
	  cmake -S . -B $(WEB_BUILD) $(WEB_CMAKE_FLAGS) -DBRINDLEMOOR_WEB_DEPS="$$prefix" >/dev/null
	@cmake --build $(WEB_BUILD)

# The unit tests and the dialect programs, built for WebAssembly and run under node.
# Every program run starts node and compiles the WebAssembly anew, hence the longer limit.
test-web: web
	@ctest --test-dir $(WEB_BUILD) --output-on-failure --timeout 900 -L 'unit|programs'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WINDOWS_BUILD) $(WEB_BUILD) build-fuzz
