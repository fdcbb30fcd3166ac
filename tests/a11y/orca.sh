#!/bin/bash
# Runs orca.py: the real program heard through the Orca screen reader, on
# a private session bus with its own accessibility bus, under a virtual X
# server with a window manager, Orca's speech going to speech-dispatcher's
# dummy module and its debug file read as Orca writes it.
#
#   orca.sh PROGRAM [--game]
#
# --game plays a whole size-5 game against "ИИ 2" by keys instead, each
# move the hint's, and prints what Orca said.
#
# Orca refuses to start beside another Orca of the same user, and its
# --replace would end it: it runs in a PID namespace of its own.
# Exit status 77 (skipped) only when the accessibility bus cannot start.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)

case "${1:-}" in
--inside) shift ;;
--namespace)
  shift
  exec dbus-run-session -- "$0" --inside "$@"
  ;;
*)
  for tool in unshare script localedef dbus-run-session Xvfb openbox xdotool orca speech-dispatcher \
    /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "orca.sh: $tool is missing (tools/install-deps.sh test)" >&2; exit 1; }
  done
  # The X server stays outside the namespace, where it sees which display
  # numbers are taken; the number it picks is written to fd 3.
  DISPLAY_FILE=$(mktemp)
  exec 3<> "$DISPLAY_FILE"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB=$!
  trap 'kill $XVFB 2>/dev/null; wait $XVFB 2>/dev/null; rm -f "$DISPLAY_FILE"' EXIT
  for _ in $(seq 100); do
    [[ -s "$DISPLAY_FILE" ]] && break
    sleep 0.05
  done
  [[ -s "$DISPLAY_FILE" ]] || { echo "orca.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$DISPLAY_FILE")
  # Root may make the namespace at once; another user maps itself to root in it.
  user=()
  [[ $(id -u) -eq 0 ]] || user=(--map-root-user)
  status=0
  unshare "${user[@]}" --pid --fork --mount-proc -- "$0" --namespace "$@" || status=$?
  exit $status
  ;;
esac

TMP=$(mktemp -d)
export HOME=$TMP/home XDG_RUNTIME_DIR=$TMP/run XDG_CONFIG_HOME=$TMP/home/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
# Everything started here ends with the namespace's first process.
trap 'rm -rf "$TMP"' EXIT

# The Russian locale, made here: a minimal system has only C.UTF-8.
mkdir -p "$TMP/locale"
localedef -i ru_RU -f UTF-8 "$TMP/locale/ru_RU.UTF-8" >"$TMP/localedef.log" 2>&1 || true
[[ -d "$TMP/locale/ru_RU.UTF-8" ]] ||
  { echo "orca.sh: localedef could not make ru_RU.UTF-8: $(cat "$TMP/localedef.log")" >&2; exit 1; }
# Given to the programs only: this shell could not load it.
LOCALE=(LOCPATH="$TMP/locale" LANG=ru_RU.UTF-8 LANGUAGE=ru LC_ALL=ru_RU.UTF-8)

# Speech goes to the dummy module, whose sound libao's null driver swallows.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LanguageDefaultModule "ru" "dummy"
CONF
echo "default_driver=null" >"$HOME/.libao"

openbox --sm-disable >"$TMP/openbox.log" 2>&1 &

env "${LOCALE[@]}" dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME LOCPATH LANG \
  LANGUAGE LC_ALL
if ! timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$TMP/bus" 2>&1; then
  echo "orca.sh: skipped: the AT-SPI bus does not start: $(cat "$TMP/bus")" >&2
  exit 77
fi

# Asked before Orca starts: while "orca --version" runs, Orca 48 takes it
# for another screen reader already running and quits.
ORCA_VERSION=$(orca --version 2>/dev/null)

# Orca buffers its debug file in blocks, but a terminal line by line:
# it writes to script's terminal, which script copies to the log at once.
mkdir -p "$TMP/orca"
env "${LOCALE[@]}" script -qfec "orca --user-prefs '$TMP/orca' --debug-file /dev/tty" "$TMP/orca.log" >/dev/null 2>&1 </dev/null &

PROGRAM=$(realpath "$1")
cd "$TMP"
env "${LOCALE[@]}" /usr/bin/python3 "$HERE/orca.py" "$PROGRAM" "$TMP/orca.log" "$ORCA_VERSION" "${@:2}"
