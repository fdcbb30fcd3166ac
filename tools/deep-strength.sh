#!/usr/bin/env bash
# Plays the deep player against level 3 on sizes 4, 5 and 6 from the
# default layout, taking red in one set of seeded games and blue in the
# other, the sets of all sizes at once. Prints a table with the deep
# player's mean time per move, and fails unless it wins at least PASS per
# cent of all the games. A full run (200 games at 100 ms a move) takes
# minutes: it is not a ctest test.
#   tools/deep-strength.sh [ENGINE]   ENGINE defaults to build/zolvex-engine
#   GAMES=N THINK=MS SEED=S PASS=P    games per colour over all sizes (200 in
#                                     all: 100), ms per move (100), first
#                                     seed (1), pass mark (95)
set -euo pipefail

engine=${1:-build/zolvex-engine}
games=${GAMES:-100}
think=${THINK:-100}
seed=${SEED:-1}
pass=${PASS:-95}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The games of one colour shared out over the sizes, the first taking any
# remainder: 100 gives 34, 33 and 33.
share() {
  local size=$1
  echo $((games / 3 + (size == 4 ? games % 3 : 0)))
}

for size in 4 5 6; do
  n=$(share "$size")
  "$engine" play --size "$size" --red deep --blue 3 --think "$think" --seed "$seed" --games "$n" >"$out/$size-red" &
  "$engine" play --size "$size" --red 3 --blue deep --think "$think" --seed "$seed" --games "$n" >"$out/$size-blue" &
done
wait

echo "| size | games per colour | deep as red (won-lost-drawn) | deep as blue | deep wins | mean ms per move |"
echo "|---|---|---|---|---|---|"
won_all=0
total_all=0
for size in 4 5 6; do
  n=$(share "$size")
  read -r _ _ rw _ rl _ rd <<<"$(tail -n 1 "$out/$size-red")"
  read -r _ _ bl _ bw _ bd <<<"$(tail -n 1 "$out/$size-blue")"
  read -r _ _ _ red_moves _ red_mean _ <<<"$(grep '^deep red' "$out/$size-red")"
  read -r _ _ _ blue_moves _ blue_mean _ <<<"$(grep '^deep blue' "$out/$size-blue")"
  mean=$(awk -v a="$red_moves" -v x="$red_mean" -v b="$blue_moves" -v y="$blue_mean" \
    'BEGIN { printf "%.1f", (a * x + b * y) / (a + b) }')
  won=$((rw + bw))
  echo "| $size | $n | $rw-$rl-$rd | $bw-$bl-$bd | $won of $((2 * n)) | $mean |"
  won_all=$((won_all + won))
  total_all=$((total_all + 2 * n))
done
echo "| all | $games | | | $won_all of $total_all ($((100 * won_all / total_all))%) | |"
if ((100 * won_all < pass * total_all)); then
  echo "the deep player wins less than $pass per cent against level 3" >&2
  exit 1
fi
