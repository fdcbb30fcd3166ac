#!/usr/bin/env bash
# Without a sound server, sounds and the victory clip say so in one line,
# told as a sound problem: the clip plays on without its sound.
set -euo pipefail
tests=$1
# The leak checker's list of suppressions names the sound library; keep it out.
[[ -n ${LSAN_OPTIONS:-} ]] && export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
output=$(PULSE_SERVER=unix:/nonexistent/zolvex-no-server QT_QPA_PLATFORM=offscreen "$tests" \
  --gtest_filter='SoundPlayer.*:VideoDialog.PlaysTheClip*' 2>&1) || { echo "$output"; exit 1; }
# gtest's own lines start with '[' or 'Note:'; everything else came from the program.
notices=$(grep -vE '^(\[|Note: )' <<<"$output" | grep -iE 'audio|pulse|sound|multimedia|clip' || true)
echo "$notices"
if [[ $(grep -c . <<<"$notices") -ne 1 || $notices != "zolvex: no sound: "* ]]; then
  echo "expected one line, about the sound, got the above"
  exit 1
fi
