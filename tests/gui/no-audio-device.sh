#!/usr/bin/env bash
# Without a sound server, games with sound on say so in at most one line.
set -euo pipefail
tests=$1
# The leak checker's list of suppressions names the sound library; keep it out.
[[ -n ${LSAN_OPTIONS:-} ]] && export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
output=$(PULSE_SERVER=unix:/nonexistent/zolvex-no-server QT_QPA_PLATFORM=offscreen "$tests" \
  --gtest_filter='ComputerTurns.PersonBeating*:ComputerTurns.DrawShows*:RealPaceWait.*' 2>&1) || {
  echo "$output"; exit 1; }
# gtest's own lines start with '['; everything else came from the program.
notices=$(grep -v '^\[' <<<"$output" | grep -ciE 'audio|pulse|sound|multimedia' || true)
echo "$output" | grep -v '^\[' | grep -iE 'audio|pulse|sound|multimedia' || true
if (( notices > 1 )); then
  echo "expected at most one line about the missing audio device, got $notices"
  exit 1
fi
