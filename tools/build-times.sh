#!/usr/bin/env bash
# Times a first build from a fresh clone, as make run and make test do it:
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

# Each step as REF's own Makefile runs it, with its generator and flags.
step() { make -C "$work/src" JOBS="$jobs" "$@" >"$work/log" 2>&1 || fail; }
fail() {
  tail -n 30 "$work/log" >&2
  exit 1
}
# Wall seconds of a step; its processor seconds too, as the load from
# elsewhere on the machine stretches the one and hardly the other.
TIMEFORMAT='%R %U %S'
timed() {
  { time "$@"; } 2>"$work/time"
  awk '{ printf "%.1f %.0f", $1, $2 + $3 }' "$work/time"
}

load=$(cut -d' ' -f1 /proc/loadavg)
configure=$(timed step BUILD_DIR="$work/game" "$work/game/CMakeCache.txt")
game=$(timed step BUILD_DIR="$work/game" game)
step BUILD_DIR="$work/all" "$work/all/CMakeCache.txt"
everything=$(timed step BUILD_DIR="$work/all" build)

read -r configure _ <<<"$configure"
read -r game game_cpu <<<"$game"
read -r everything everything_cpu <<<"$everything"
printf '%s load %s  configure %s s  zolvex %s s (cpu %s s)  everything %s s (cpu %s s)\n' \
  "$(git -C "$repo" rev-parse --short "$commit")" "$load" "$configure" "$game" "$game_cpu" "$everything" "$everything_cpu"
