#!/usr/bin/env bash
# Times how long the game takes to show its first window, beside a bare Qt
# window that opens an audio stream, run after run in turn under a private
# X server. Prints each run and the medians.
#
#   tools/startup-time.sh [BUILD_DIR] [RUNS]
#
# Needs Xvfb and xev (packages xvfb and x11-utils) and dbus-run-session;
# the targets zolvex and zolvex-bare-window must be built. A sound server,
# when one runs, is the caller's.
set -euo pipefail
# A desktop session has a session bus; without one, Qt's accessibility
# launches a bus of its own first, which is no part of either program.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
build=${1:-build}
runs=${2:-5}
for tool in Xvfb xev python3; do
  command -v "$tool" >/dev/null || { echo "startup-time.sh: needs $tool (xvfb, x11-utils)" >&2; exit 2; }
done

# A free display number, chosen by the server itself.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq 50); do [[ -s $number_file ]] && break; sleep 0.1; done
display=:$(cat "$number_file")
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# Milliseconds from starting the command until the X server maps its first
# top-level window, as xev sees it on the root window.
time_to_window() {
  python3 - "$@" <<'PY'
import subprocess, sys, time
watch = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE, text=True)
time.sleep(0.3)
start = time.monotonic()
program = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for line in watch.stdout:
    if line.startswith("MapNotify"):
        print(round((time.monotonic() - start) * 1000))
        break
program.terminate()
program.wait()
watch.terminate()
PY
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

game=() bare=()
for ((run = 1; run <= runs; ++run)); do
  bare+=("$(time_to_window "$build/zolvex-bare-window")")
  game+=("$(time_to_window "$build/zolvex")")
  echo "run $run: game ${game[-1]} ms, bare window ${bare[-1]} ms"
done
game_median=$(printf '%s\n' "${game[@]}" | median)
bare_median=$(printf '%s\n' "${bare[@]}" | median)
echo "median: game $game_median ms, bare window $bare_median ms, ratio $(awk "BEGIN {printf \"%.2f\", $game_median / $bare_median}")"
