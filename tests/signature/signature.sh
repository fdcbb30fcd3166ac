#!/usr/bin/env bash
# The behaviour signature: the exact answers of the engine tool to a fixed
# set of runs. Any change in how a move is chosen changes them, and so
# fails this test until signature.txt is updated on purpose:
#   tests/signature/signature.sh build/zolvex-engine --update
set -euo pipefail
engine=$1
here=$(cd "$(dirname "$0")" && pwd)

runs() {
  for size in 4 5 6; do
    for red in 1 2 3; do
      for blue in 1 2 3; do
        echo "# play --size $size --red $red --blue $blue --seed 7 --games 5"
        "$engine" play --size "$size" --red "$red" --blue "$blue" --seed 7 --games 5
      done
    done
  done
  for side in red blue; do
    for level in 1 2 3; do
      echo "# analyse --side $side --level $level --seed 11 --entries positions.txt"
      "$engine" analyse --side "$side" --level "$level" --seed 11 --entries "$here/positions.txt"
    done
  done
}

if [[ ${2:-} == --update ]]; then
  runs > "$here/signature.txt"
  exit 0
fi
diff -u "$here/signature.txt" <(runs)
