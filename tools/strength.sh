#!/usr/bin/env bash
# Shows that each look-ahead level beats the one below it: level 2 against
# level 1 and level 3 against level 2 on size 5, from the default layout,
# the stronger level playing red for one set of seeds and blue for the same
# set. Prints a table and fails unless the stronger level wins more than 60
# per cent of all the games.
#   tools/strength.sh [ENGINE]      ENGINE defaults to build/zolvex-engine
#   GAMES=N SEED=S                  games per colour (100), first seed (1)
set -euo pipefail

engine=${1:-build/zolvex-engine}
games=${GAMES:-100}
seed=${SEED:-1}
size=5
status=0

# Prints "won lost drawn" of the stronger level from one play summary.
record() {
  local summary=$1 colour=$2
  read -r _ _ red _ blue _ draw <<<"$summary"
  if [[ $colour == red ]]; then echo "$red $blue $draw"; else echo "$blue $red $draw"; fi
}

echo "| size $size, seeds $seed-$((seed + games - 1)) | stronger as red (won-lost-drawn) | stronger as blue | stronger wins |"
echo "|---|---|---|---|"
for match in "2 1" "3 2"; do
  read -r strong weak <<<"$match"
  as_red=$("$engine" play --size "$size" --red "$strong" --blue "$weak" --seed "$seed" --games "$games" | tail -n 1)
  as_blue=$("$engine" play --size "$size" --red "$weak" --blue "$strong" --seed "$seed" --games "$games" | tail -n 1)
  read -r rw rl rd <<<"$(record "$as_red" red)"
  read -r bw bl bd <<<"$(record "$as_blue" blue)"
  won=$((rw + bw))
  total=$((2 * games))
  echo "| level $strong vs level $weak | $rw-$rl-$rd | $bw-$bl-$bd | $won of $total ($((100 * won / total))%) |"
  if ((100 * won <= 60 * total)); then
    echo "level $strong does not clearly beat level $weak" >&2
    status=1
  fi
done
exit "$status"
