#!/usr/bin/env bash
# The game under GNOME's compositor, headless, as Debian's GNOME runs it:
# Qt draws the title bars there. Keys come through mutter's remote desktop
# and the pictures through its screen cast of the monitor.
#
#   tests/wayland/mutter.sh ZOLVEX RESHOW
#
# On a 1280x1024 monitor Ctrl+= to the top keeps the whole window on it at
# every step, and the rules and the exit question open over the game, at
# 100 % and at the top. RESHOW (zolvex-modal-reshow) shows one dialog
# three times, each centred over its window by mutter's log. ZOLVEX_SHOTS=DIR
# keeps the pictures there.
set -euo pipefail

GAME=$(realpath "$1")
RESHOW=$(realpath "$2")
HERE=$(cd "$(dirname "$0")" && pwd)
for program in "$GAME" "$RESHOW"; do
  [[ -x $program ]] || { echo "mutter.sh: $program is not a program" >&2; exit 2; }
done
for tool in mutter pipewire wireplumber gst-launch-1.0 dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "mutter.sh: skipped: $tool is not installed" >&2; exit 77; }
done
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null ||
  { echo "mutter.sh: skipped: python3-gi is not installed" >&2; exit 77; }
gst-inspect-1.0 pipewiresrc >/dev/null 2>&1 ||
  { echo "mutter.sh: skipped: GStreamer's PipeWire source is not installed" >&2; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "mutter.sh: skipped: Qt's Wayland plugin (qt6-wayland) is not installed" >&2; exit 77; }

# A chroot, as the fresh-machine roots are, has no session for GNOME's
# compositor: the machine's own tree runs this.
if [[ -e /proc/1/root && $(stat -c %d:%i /) != $(stat -c %d:%i /proc/1/root/. 2>/dev/null || stat -c %d:%i /) ]]; then
  echo "mutter.sh: skipped: in a chroot" >&2
  exit 77
fi

# A session bus of its own for mutter, PipeWire and the remote desktop.
if [[ ${ZOLVEX_IN_SESSION:-} != 1 ]]; then
  exec env ZOLVEX_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

TMP=$(mktemp -d)
export XDG_RUNTIME_DIR=$TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
PIDS=()
stop_all() {
  exec 4>&- 5<&- || true
  local pid
  for pid in "${PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap 'stop_all; rm -rf "$TMP"' EXIT

pipewire >"$TMP/pipewire.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] && break; sleep 0.1; done
wireplumber >"$TMP/wireplumber.log" 2>&1 &
PIDS+=($!)
MUTTER_DEBUG=placement mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 >"$TMP/mutter.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/wayland-0 ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/wayland-0 ]] || { echo "mutter.sh: mutter did not start" >&2; cat "$TMP/mutter.log" >&2; exit 1; }
export WAYLAND_DISPLAY=wayland-0

(cd "$TMP" && exec env QT_QPA_PLATFORM=wayland "$GAME" >"$TMP/game.log" 2>&1) &
PIDS+=($!)
mkfifo "$TMP/in" "$TMP/out"
/usr/bin/python3 "$HERE/remote-desktop.py" <"$TMP/in" >"$TMP/out" 2>"$TMP/remote.log" &
PIDS+=($!)
exec 4>"$TMP/in" 5<"$TMP/out"
send() {
  echo "$*" >&4
  local answer
  read -r -t 40 answer <&5 && [[ $answer == ok ]] ||
    { echo "mutter.sh: the remote desktop did not answer '$*'" >&2; cat "$TMP/remote.log" >&2; exit 1; }
}
readonly KEY_ESCAPE=1 KEY_EQUAL=13 KEY_Q=16 KEY_F1=59

failures=0
# whole WHAT: a picture of the monitor with the window whole on it.
whole() {
  sleep 1.5
  send shot "$TMP/monitor.rgb"
  [[ -z ${ZOLVEX_SHOTS:-} ]] || send png "$ZOLVEX_SHOTS/mutter-$1.png"
  local found
  if found=$(/usr/bin/python3 "$HERE/edges.py" "$TMP/monitor.rgb" 1280 1024); then
    echo "$1: $found"
  else
    echo "FAIL: $1: the window is not whole on the monitor ($found)"
    failures=$((failures + 1))
  fi
}

# over WHAT KEY...: the dialog that the key opens sits over the game as
# GNOME places a modal dialog; Escape closes it again.
over() {
  local name=$1
  shift
  send shot "$TMP/alone.rgb"
  send "$@"
  sleep 1.5
  send shot "$TMP/over.rgb"
  [[ -z ${ZOLVEX_SHOTS:-} ]] || send png "$ZOLVEX_SHOTS/mutter-$name.png"
  local found
  if found=$(/usr/bin/python3 "$HERE/over.py" "$TMP/alone.rgb" "$TMP/over.rgb" 1280 1024); then
    echo "$name: $found"
  else
    echo "FAIL: $name: the dialog is not over the game ($found)"
    failures=$((failures + 1))
  fi
  send key $KEY_ESCAPE
  sleep 1
}

sleep 2
whole start
over rules key $KEY_F1
over exit-question ctrl $KEY_Q
for step in $(seq 8); do
  send ctrl $KEY_EQUAL
  whole "zoom-$step"
done
over exit-question-zoomed ctrl $KEY_Q

centred() { grep -c 'Centered window .* over transient parent' "$TMP/mutter.log" || true; }
before=$(centred)
if ! env QT_QPA_PLATFORM=wayland timeout 30 "$RESHOW" >"$TMP/reshow.log" 2>&1; then
  echo "FAIL: reshow: the client ended badly"
  cat "$TMP/reshow.log"
  failures=$((failures + 1))
fi
shown=$(($(centred) - before))
if ((shown == 3)); then
  echo "reshow: centred over its window at each of 3 showings"
else
  echo "FAIL: reshow: centred at $shown of 3 showings"
  failures=$((failures + 1))
fi

((failures == 0)) || { echo "$failures failures"; exit 1; }
echo "all passed"
