#!/usr/bin/env bash
# Times a first build from a fresh clone, as make run and make test start:
# configuring, building the game (target zolvex), and building every target
# in a second fresh tree. ccache is off, so the figures are a first build.
#
#   tools/build-times.sh [REF]     REF: a commit of this repository, HEAD by default
#
# Prints one line: REF's commit, the load average before the run, and the
# seconds of each step. Timing two commits alternately puts both under the
# same load from whatever else runs on the machine.
set -euo pipefail
ref=${1:-HEAD}
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse --verify "$ref^{commit}")
jobs=${JOBS:-$(nproc)}
export CCACHE_DISABLE=1

work=$(mktemp -d "${TMPDIR:-/tmp}/zolvex-build-times.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-checkout "$repo" "$work/src"
git -C "$work/src" checkout --quiet --detach "$commit"

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }
configure() { cmake -S "$work/src" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/log" 2>&1 || fail; }
fail() {
  tail -n 30 "$work/log" >&2
  exit 1
}

load=$(cut -d' ' -f1 /proc/loadavg)
t0=$(now)
configure "$work/game"
t1=$(now)
cmake --build "$work/game" --target zolvex -j "$jobs" >"$work/log" 2>&1 || fail
t2=$(now)
configure "$work/all"
t3=$(now)
cmake --build "$work/all" -j "$jobs" >"$work/log" 2>&1 || fail
t4=$(now)

printf '%s load %s  configure %s s  zolvex %s s  everything %s s\n' "$(git -C "$repo" rev-parse --short "$commit")" \
  "$load" "$(seconds "$t0" "$t1")" "$(seconds "$t1" "$t2")" "$(seconds "$t3" "$t4")"
