#!/usr/bin/env bash
# A configure that fails, as on a machine that lacks a package the game
# needs, leaves nothing that the next make takes for a configured tree: once
# the cause is gone, the same command configures afresh and builds the game.
#
#   configure-recovers.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
log=$build.log
# Not the jobserver of the make that runs the tests.
unset MAKEFLAGS MFLAGS MAKELEVEL

fail() {
  echo "FAIL: $*"
  tail -n 20 "$log"
  exit 1
}

rm -rf "$build"
if make -C "$source" game BUILD_DIR="$build" CMAKE_FLAGS=-DCMAKE_DISABLE_FIND_PACKAGE_Fontconfig=ON >"$log" 2>&1; then
  fail "the configure without Fontconfig succeeded"
fi
grep -q Fontconfig "$log" || fail "the failed configure does not name Fontconfig"
for stamp in CMakeCache.txt build.ninja; do
  [[ ! -e $build/$stamp ]] || fail "the failed configure left $stamp"
done

make -C "$source" game BUILD_DIR="$build" >"$log" 2>&1 || fail "make game after the failed configure"
"$build/zolvex" --version >>"$log" 2>&1 || fail "the game built after the failed configure does not run"
echo "a failed configure, then make game: $(tail -n 1 "$log")"
rm -rf "$build" "$log"
