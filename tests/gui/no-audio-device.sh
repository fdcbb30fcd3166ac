#!/usr/bin/env bash
# Without a sound server, a game with sound on and the victory clip says so
# in one line, the program's own.
set -euo pipefail
tests=$1
# The leak checker's list of suppressions names the sound library; keep it out.
[[ -n ${LSAN_OPTIONS:-} ]] && export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
output=$(PULSE_SERVER=unix:/nonexistent/zolvex-no-server QT_QPA_PLATFORM=offscreen "$tests" \
  --gtest_filter='ComputerTurns.AGameWithTheRealSoundAndClip' 2>&1) || {
  echo "$output"; exit 1; }
grep -q '^\[  PASSED  \] 1 test' <<<"$output" || { echo "$output"; exit 1; }
# gtest's own lines start with '[' or name the filter; the rest came from the program.
said=$(grep -vE '^(\[|Note: Google Test filter)' <<<"$output" | grep -iE 'audio|pulse|sound|multimedia' || true)
echo "$said"
if [[ $(grep -c . <<<"$said") -ne 1 || $said != "zolvex: no sound: "* ]]; then
  echo "expected one line 'zolvex: no sound: ...' about the missing audio device"
  exit 1
fi
