# The two entry points of the README: `make demo` and `make test`.
# Each installs what is missing, configures, builds and runs.
BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc)
DEMO_DISC  ?= examples/demo-disc

.PHONY: all deps configure build demo edit test test-build package package-check bench fuzz format clean \
	windows windows-configure windows-test static-menu disc-startup

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMENU_BUILD_TESTS=OFF >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	$(BUILD)/menu/menu $(DEMO_DISC)

edit: build
	$(BUILD)/menusmith/menusmith $(DEMO_DISC)/config.ini

# The benches are built with the tests, so that a change cannot leave one
# that no longer compiles; `make bench` runs them.
test-build: deps
	@cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMENU_SANITIZE=ON -DMENU_BUILD_BENCH=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)

test: test-build
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake -S . -B $(BUILD) -DMENU_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $$(find $(BUILD)/bench -type f -executable -name 'bench_*' | sort); do \
		echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

# menu.exe for Windows, cross-built with mingw-w64 and a static Qt
# (scripts/toolchain windows makes them once): build-windows/menu/menu.exe,
# and in build-windows/runtime/ what a disc carries with it. `make
# windows-test` builds the Windows tests too and runs them under Wine.
WINDOWS_BUILD ?= build-windows
WINDOWS_TESTS ?= OFF
windows-configure:
	@prefix=$$(bash scripts/toolchain windows) && \
	  cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/WindowsToolchain.cmake -DDISCMENU_WINDOWS_PREFIX="$$prefix" \
	  -DMENU_BUILD_EDITOR=OFF -DMENU_BUILD_BENCH=OFF -DMENU_BUILD_TESTS=$(WINDOWS_TESTS) >/dev/null

windows: WINDOWS_TESTS = OFF
windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target menu_windows_runtime

windows-test: WINDOWS_TESTS = ON
windows-test: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cd $(WINDOWS_BUILD) && ctest -L windows --output-on-failure -j $(JOBS)

# The menu that discs carry for Linux as one program, linked with a static Qt
# (scripts/toolchain linux makes it once, cmake/StaticMenu.cmake): in
# build-static/runtime/ what a disc carries, which Publish and the install
# rules then take in place of the shared Qt's runtime.
STATIC_BUILD ?= build-static
static-menu:
	@prefix=$$(bash scripts/toolchain linux) && \
	  cmake -S . -B $(STATIC_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMENU_STATIC_RUNTIME=ON \
	  -DDISCMENU_LINUX_PREFIX="$$prefix" -DMENU_BUILD_EDITOR=OFF -DMENU_BUILD_TESTS=OFF \
	  -DMENU_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(STATIC_BUILD) -j $(JOBS) --target menu_runtime

# What the menu reads from the published demo disc before its window shows,
# from an empty page cache, and the size of the disc's runtime
# (bench/startup/); RUNTIME=folder measures another gathered runtime, ISO=1
# starts it from an ISO image of the disc that reads ahead as a DVD drive.
disc-startup: build
	@cmake -S . -B $(BUILD) -DMENU_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target disc_startup
	xvfb-run -a $(BUILD)/bench/startup/disc_startup $(BUILD)/menusmith/menusmith $(DEMO_DISC) \
	  --work $(BUILD) $(if $(RUNTIME),--runtime $(RUNTIME)) $(if $(ISO),--iso)

# The Debian package, built with Debian's hardening flags: build-package/*.deb.
PACKAGE_BUILD ?= build-package
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: deps
	@CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DMENU_BUILD_TESTS=OFF -DMENU_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# lintian with Debian's strictest tags shown; errors and warnings fail.
package-check: package
	lintian --fail-on error,warning --display-info --pedantic $(PACKAGE_BUILD)/*.deb

# libFuzzer needs clang: `make fuzz` builds the targets and runs each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMENU_BUILD_FUZZ=ON -DMENU_BUILD_TESTS=OFF -DMENU_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_config
	@mkdir -p fuzz/corpus-run && cp -n fuzz/corpus/* fuzz/corpus-run/ 2>/dev/null || true
	build-fuzz/fuzz/fuzz_config -max_total_time=$(FUZZ_SECONDS) -max_len=65536 fuzz/corpus-run

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD) $(STATIC_BUILD) build-fuzz
