#!/usr/bin/env bash
# The window on real X screens with a window manager, as a player has them:
# on full HD the zoom cases that Qt's offscreen screen cannot hold, and at
# twice the pixel density on 1280 x 1024 the window that must fit.
#
#   tests/gui/screen-fit.sh build/tests/gui/zolvex-gui-tests
set -euo pipefail

TESTS=$(realpath "$1")
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "screen-fit.sh: skipped: $tool is not installed" >&2; exit 77; }
done
TMP=$(mktemp -d)
XVFB= WM=
stop_screen() {
  for pid in $WM $XVFB; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  WM= XVFB=
}
trap 'stop_screen; rm -rf "$TMP"' EXIT

# on_screen WxH ENV... -- GTEST_FILTER: the tests on a fresh screen of that size.
on_screen() {
  local size=$1 filter=$2
  shift 2
  : >"$TMP/display"
  exec 3<>"$TMP/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$TMP/xvfb.log" 2>&1 &
  XVFB=$!
  for _ in $(seq 100); do
    [[ -s "$TMP/display" ]] && break
    sleep 0.05
  done
  [[ -s "$TMP/display" ]] || { echo "screen-fit.sh: Xvfb did not start" >&2; cat "$TMP/xvfb.log" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$TMP/display")
  # The window manager is up once it names its check window on the root;
  # one that has not come up in time is started once more, as a loaded
  # machine left one screen without it.
  local try
  for try in 1 2; do
    openbox --sm-disable >"$TMP/openbox.log" 2>&1 &
    WM=$!
    for _ in $(seq 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
      sleep 0.05
    done
    echo "screen-fit.sh: openbox is not up after 15 s (try $try):" >&2
    cat "$TMP/openbox.log" >&2
    kill "$WM" 2>/dev/null && wait "$WM" 2>/dev/null
    WM=
  done
  [[ -n $WM ]] || exit 1
  echo "== $size $* $filter"
  env QT_QPA_PLATFORM=xcb "$@" "$TESTS" --gtest_filter="$filter"
  stop_screen
}

on_screen 1920x1080 'Zoom.*:FramedDialogs.*' QT_SCALE_FACTOR=1
on_screen 1280x1024 'ScreenFit.*' QT_SCALE_FACTOR=2
