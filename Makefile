# make run      installs what the game needs, builds only the game into build/
#               and starts it
# make test     installs everything, builds every target and runs every test
# make package  builds the Debian package build/zolvex_<version>_<arch>.deb
# make bench    builds everything and runs the benchmarks
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps deps-game deps-package game run build test bench package clean

all: build

deps:
	@tools/install-deps.sh

deps-game:
	@tools/install-deps.sh game

deps-package:
	@tools/install-deps.sh game package

# A configure that fails leaves neither its cache nor build.ninja behind, so
# the next run, after a package installed by hand, configures afresh.
configure = cmake -S . -B $(BUILD_DIR) $(1) || { rm -f $(BUILD_DIR)/CMakeCache.txt $(BUILD_DIR)/build.ninja; exit 1; }

# Ninja compiles a target's units while the libraries it links are still
# being built, where make waits for them. CMAKE_FLAGS adds options to the
# first configure.
$(BUILD_DIR)/build.ninja:
	$(call configure,-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS))

game: deps-game $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) --target zolvex -j $(JOBS)

run: game
	./$(BUILD_DIR)/zolvex

# A tree first configured without the test packages has its tests off.
build: deps $(BUILD_DIR)/build.ninja
	@grep -qx 'ZOLVEX_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || $(call configure,-DZOLVEX_TESTS=ON)
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/zolvex-bench

package: deps-package game
	cmake --build $(BUILD_DIR) --target zolvex-engine -j $(JOBS)
	cpack --config $(BUILD_DIR)/CPackConfig.cmake -B $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
