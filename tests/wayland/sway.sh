#!/usr/bin/env bash
# The game under a headless sway, as a player on a wlroots or KDE desktop
# has it: the compositor draws the title bars and grants focus requests.
# Real keys come from a virtual keyboard; the rectangles from sway's tree.
#
#   tests/wayland/sway.sh ZOLVEX VIRTUAL-INPUT
#
# On 1920x1080, with a size-4 game, and on 1280x720 at scale 1.5, where
# the size-5 board opens at 75 %: Ctrl+= to the top keeps the whole window
# on the output. On the first, a person beats the greedy player by keys,
# skips the clip and closes «Победа» with Enter.
set -euo pipefail
[[ -z ${ZOLVEX_TRACE:-} ]] || set -x

GAME=$(realpath "$1")
INPUT=$(realpath "$2")
[[ -x $GAME && -x $INPUT ]] || { echo "sway.sh: $1 or $2 is not a program" >&2; exit 2; }
HERE=$(cd "$(dirname "$0")" && pwd)
for tool in sway swaymsg unshare python3; do
  command -v "$tool" >/dev/null || { echo "sway.sh: skipped: $tool is not installed" >&2; exit 77; }
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "sway.sh: skipped: Qt's Wayland plugin (qt6-wayland) is not installed" >&2; exit 77; }

# sway refuses root: everything runs as an ordinary user of a namespace.
# A chroot, as the fresh-machine roots are, may make none.
if [[ ${ZOLVEX_IN_NAMESPACE:-} != 1 && $(id -u) -eq 0 ]]; then
  unshare --user --map-user=1000 --map-group=1000 true 2>/dev/null ||
    { echo "sway.sh: skipped: no user namespace can be made here" >&2; exit 77; }
  exec env ZOLVEX_IN_NAMESPACE=1 unshare --user --map-user=1000 --map-group=1000 bash "$0" "$@"
fi

TMP=$(mktemp -d)
SWAY= GAME_PID= INPUT_PID=
# The game and the client are killed outright: the game's media threads
# can hold it past a TERM.
stop_all() {
  for pid in $GAME_PID $INPUT_PID; do
    kill -KILL "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }
  done
  if [[ -n $SWAY ]]; then
    kill "$SWAY" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$SWAY" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$SWAY" 2>/dev/null || true
    wait "$SWAY" 2>/dev/null || true
  fi
  GAME_PID= INPUT_PID= SWAY=
  exec 4>&- 5<&-
}
trap 'stop_all; rm -rf "$TMP"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A game that red, the person, wins with one clone against the greedy player.
cat >"$TMP/one-move.zolvex" <<'GAME'
zolvex-game 1
size 4
first red
red person
blue computer 1
layout
rrrr
rrrrr
rrrrrr
rrr.bbb
bbbbbb
bbbbb
bbbb
moves
GAME

tree() { swaymsg -t get_tree | python3 "$HERE/tree.py" "$1"; }
# wait_for PATTERN [SECONDS]: until a window of that title is up.
wait_for() {
  local limit=$(( ${2:-20} * 10 ))
  for _ in $(seq "$limit"); do
    [[ -n $(tree "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 100); do
    [[ -z $(tree "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}
send() {
  echo "$*" >&4
  local answer
  read -r -t 10 answer <&5 && [[ $answer == ok ]] || { echo "sway.sh: the input client did not answer '$*'" >&2; exit 1; }
  sleep 0.05
}
key() { send key "$1"; }
ctrl() {
  send press 29
  send mods 4
  key "$1"
  send mods 0
  send release 29
}
readonly KEY_ENTER=28 KEY_N=49 KEY_EQUAL=13 KEY_UP=103 KEY_DOWN=108

# on_output WxH SCALE [FILE]: a fresh sway with that one output, the input
# client and the game, with the file when given.
on_output() {
  local size=$1 scale=$2 file=${3:-}
  unset SWAYSOCK WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR=$TMP/runtime-$size
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  cat >"$TMP/config" <<CONFIG
output HEADLESS-1 mode ${size} scale ${scale}
focus_on_window_activation focus
default_border normal
xwayland disable
CONFIG
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    sway --config "$TMP/config" >"$TMP/sway-$size.log" 2>&1 &
  SWAY=$!
  for _ in $(seq 100); do
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1 || true)
    [[ -n $SWAYSOCK ]] && ls "$XDG_RUNTIME_DIR"/wayland-* >/dev/null 2>&1 && break
    sleep 0.1
  done
  [[ -n $SWAYSOCK ]] || { echo "sway.sh: sway did not start" >&2; cat "$TMP/sway-$size.log" >&2; exit 1; }
  export SWAYSOCK
  export WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -n 1)")
  rm -f "$TMP/in" "$TMP/out"
  mkfifo "$TMP/in" "$TMP/out"
  "$INPUT" <"$TMP/in" >"$TMP/out" 2>"$TMP/input.log" &
  INPUT_PID=$!
  exec 4>"$TMP/in" 5<"$TMP/out"
  (cd "$TMP" && exec env QT_QPA_PLATFORM=wayland "$GAME" ${file:+"$file"} >>"${ZOLVEX_GAME_LOG:-$TMP/game.log}" 2>&1) &
  GAME_PID=$!
  wait_for '^Zolvex' || { echo "sway.sh: no game window" >&2; cat "$TMP/game-$size.log" >&2; exit 1; }
  sleep 0.5
  OUTPUT=$(swaymsg -t get_outputs | python3 -c 'import json,sys; r=json.load(sys.stdin)[0]["rect"]; print(r["x"], r["y"], r["width"], r["height"])')
  echo "== output $size at scale $scale: $OUTPUT (logical)"
}

# whole WHAT: the game window's rectangle inside the output's.
whole() {
  local x y w h ox oy ow oh
  read -r x y w h _ <<<"$(tree '^Zolvex')"
  read -r ox oy ow oh <<<"$OUTPUT"
  echo "$1: ${w}x${h} at $x,$y"
  ((x >= ox && y >= oy && x + w <= ox + ow && y + h <= oy + oh)) || fail "$1: the window leaves the output"
}

# Until the window has been shown afresh and stays put for half a second.
settled() {
  local before= now
  for _ in $(seq 40); do
    sleep 0.25
    now=$(tree '^Zolvex')
    [[ -n $now && $now == "$before" ]] && return 0
    before=$now
  done
}

zoom_to_the_top() {
  whole "at start"
  for step in $(seq 10); do
    ctrl $KEY_EQUAL
    settled
    whole "Ctrl+= $step"
  done
}

# The cursor starts on the middle cell, the empty one: up to red's ball, press it, back, press.
win_by_keys() {
  ctrl $KEY_N
  sleep 0.3
  key $KEY_DOWN
  key $KEY_UP
  key $KEY_ENTER
  key $KEY_DOWN
  key $KEY_ENTER
  if wait_for 'Вы победили искусственный интеллект' 15; then
    echo "the clip's dialog: $(tree 'Вы победили искусственный интеллект')"
    key $KEY_ENTER
  else
    fail "no clip after the winning move"
  fi
  if wait_for '^Победа$' 10; then
    echo "«Победа»: $(tree '^Победа$')"
    # Qt asks to focus the main window as the clip closes; sway grants it.
    for _ in $(seq 30); do
      [[ $(tree '^Победа$') == *focused ]] && break
      sleep 0.1
    done
    [[ $(tree '^Победа$') == *focused ]] || fail "the keyboard is not in «Победа»"
    key $KEY_ENTER
    wait_gone '^Победа$' || fail "Enter did not close «Победа»"
    wait_for '^Zolvex: Настройка игры$' 5 || fail "the game did not go back to setup"
  else
    fail "no «Победа» after the clip"
  fi
}

on_output 1920x1080 1 "$TMP/one-move.zolvex"
zoom_to_the_top
win_by_keys
stop_all

on_output 1280x720 1.5
zoom_to_the_top
stop_all

((failures == 0)) || { echo "$failures failures"; exit 1; }
echo "all passed"
