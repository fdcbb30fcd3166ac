#!/bin/bash
# Runs screen-reader.py against the real program on a private session bus
# with its own accessibility bus, under a virtual X server: Qt's offscreen
# platform has no accessibility bridge.
#
#   screen-reader.sh [--client SCRIPT] PROGRAM [--game]
#
# --client runs another AT-SPI client of this folder in its place.
# Exit status 77 (skipped) only when the accessibility bus cannot start.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inside ]]; then
  for tool in dbus-run-session Xvfb openbox /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "screen-reader.sh: $tool is missing (tools/install-deps.sh test)" >&2; exit 1; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "screen-reader.sh: python3-pyatspi is missing (tools/install-deps.sh test)" >&2; exit 1; }
  exec dbus-run-session -- "$0" --inside "$@"
fi
shift

TMP=$(mktemp -d)
export XDG_RUNTIME_DIR=$TMP
cleanup() {
  for pid in ${WM:-} ${XVFB:-}; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$TMP"
}
trap cleanup EXIT

# The display number Xvfb picks is written to fd 3.
exec 3<> "$TMP/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$TMP/xvfb.log" 2>&1 &
XVFB=$!
for _ in $(seq 100); do
  [[ -s "$TMP/display" ]] && break
  sleep 0.05
done
[[ -s "$TMP/display" ]] || { echo "screen-reader.sh: Xvfb did not start" >&2; cat "$TMP/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$TMP/display")
# A window manager gives the program's window the keyboard, as on a desktop.
openbox --sm-disable >"$TMP/openbox.log" 2>&1 &
WM=$!

# The session bus starts the accessibility bus on demand, and the registry
# that synthesises keys needs the display.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
if ! timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$TMP/bus" 2>&1; then
  echo "screen-reader.sh: skipped: the AT-SPI bus does not start: $(cat "$TMP/bus")" >&2
  exit 77
fi

CLIENT=screen-reader.py
if [[ "${1:-}" == --client ]]; then
  CLIENT=$2
  shift 2
fi
PROGRAM=$(realpath "$1")
shift
cd "$TMP"
/usr/bin/python3 "$HERE/$CLIENT" "$PROGRAM" "$@"
