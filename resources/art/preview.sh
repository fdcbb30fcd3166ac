#!/bin/bash
# Composes a size-5 board from the rendered cells by their alpha (source over
# a white ground), at 1x and 2x, to check that neighbouring frames join
# cleanly. Output (in \$1, default /tmp): zolvex_board.png, zolvex_board@2x.png
# and close-ups zolvex_zoom.png, zolvex_zoom@2x.png.
set -euo pipefail

IMG=$(cd "$(dirname "$0")/../images" && pwd)
OUTDIR=${1:-/tmp}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

HEIGHTS=(5 6 7 8 9 8 7 6 5)

# A fixed mix of states, so every picture appears next to every other.
pick() { # COL ROW
    local k=$(( ($1 * 7 + $2 * 3 + $1 * $2) % 11 ))
    case $k in
        0|1) echo RED ;;
        2) echo RED_H ;;
        3|4) echo BLUE ;;
        5) echo BLUE_H ;;
        6) echo BLACK ;;
        7) echo EMPTY_H ;;
        *) echo EMPTY ;;
    esac
}

for s in 1 2; do
    sfx=""; [ $s = 2 ] && sfx="@2x"
    args=()
    for c in "${!HEIGHTS[@]}"; do
        off=$(( c > 4 ? c - 4 : 4 - c ))
        for ((i = 0; i < HEIGHTS[c]; i++)); do
            x=$(( 55 * c * s )); y=$(( (48 * i + 24 * off) * s ))
            args+=("$IMG/$(pick "$c" "$i")$sfx.png" -geometry "+$x+$y" -composite)
        done
    done
    convert -size $((513 * s))x$((432 * s)) xc:white -compose Over "${args[@]}" "$OUTDIR/zolvex_board$sfx.png"

    # Seams: where a cell, its lower neighbour and the cell of the next column
    # between them meet, every pixel must be covered by one of them.
    e=$IMG/EMPTY$sfx.png
    convert -size $((128 * s))x$((96 * s)) xc:none -compose Over \
        "$e" -geometry +0+0 -composite "$e" -geometry +$((55 * s))+$((24 * s)) -composite \
        "$e" -geometry +0+$((48 * s)) -composite "$TMP/joint.png"
    seams=0
    for region in $((37 * s))x$((96 * s))+$((18 * s))+0 $((18 * s))x$((48 * s))+$((55 * s))+$((24 * s)); do
        n=$(convert "$TMP/joint.png" -crop "$region" +repage -alpha extract -threshold 99% -negate \
            -format '%[fx:int(mean*w*h+0.5)]' info:)
        seams=$((seams + n))
    done
    echo "scale $s: $seams uncovered pixels where cells meet (seams)"
done

# Nearest-neighbour close-ups of the same three-cell junctions.
convert "$OUTDIR/zolvex_board.png" -crop 90x70+150+130 +repage -filter point -resize 600% \
    "$OUTDIR/zolvex_zoom.png"
convert "$OUTDIR/zolvex_board@2x.png" -crop 180x140+300+260 +repage -filter point -resize 300% \
    "$OUTDIR/zolvex_zoom@2x.png"
