#!/bin/bash
# Composes a size-5 board from the rendered cells the way the game paints it
# (all cells ANDed onto white, then a few cells redrawn with the key colour
# transparent), at 1x and 2x, to check that neighbouring frames join cleanly.
# Output (in \$1, default /tmp): zolvex_board.png, zolvex_board@2x.png and
# close-ups zolvex_zoom.png, zolvex_zoom@2x.png.
set -euo pipefail

IMG=$(cd "$(dirname "$0")/../images" && pwd)
OUTDIR=${1:-/tmp}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

KEY='rgb(252,254,252)'
KEY_BLACK='rgb(4,2,4)'
HEIGHTS=(5 6 7 8 9 8 7 6 5)

# A fixed mix of states, so every picture appears next to every other.
pick() { # COL ROW
    local k=$(( ($1 * 7 + $2 * 3 + $1 * $2) % 11 ))
    case $k in
        0|1|2) echo RED ;;
        3|4|5) echo BLUE ;;
        6) echo BLACK ;;
        7) echo EMPTY_H ;;
        *) echo EMPTY ;;
    esac
}

for s in 1 2; do
    sfx=""; [ $s = 2 ] && sfx="@2x"
    convert "$IMG/BLACK$sfx.png" -transparent "$KEY_BLACK" "$TMP/k.png"
    args=(); empty=(); over=()
    for c in "${!HEIGHTS[@]}"; do
        off=$(( c > 4 ? c - 4 : 4 - c ))
        for ((i = 0; i < HEIGHTS[c]; i++)); do
            x=$(( 55 * c * s )); y=$(( (48 * i + 24 * off) * s ))
            p=$(pick "$c" "$i")
            if [ "$p" = BLACK ]; then
                # its near-black corners would darken the neighbours under AND
                over+=("$TMP/k.png" -geometry "+$x+$y" -composite)
            else
                args+=("$IMG/$p$sfx.png" -geometry "+$x+$y" -composite)
            fi
            empty+=("$IMG/EMPTY$sfx.png" -geometry "+$x+$y" -composite)
        done
    done
    # Multiply stands in for the bitwise AND on near-white pixels.
    convert -size $((513 * s))x$((432 * s)) xc:white -compose Multiply "${args[@]}" "$TMP/and.png"

    # Knocked-out cells, then single cells redrawn, the key colour left out.
    convert "$IMG/RED_H$sfx.png" -transparent "$KEY" "$TMP/r.png"
    convert "$IMG/BLUE_H$sfx.png" -transparent "$KEY" "$TMP/b.png"
    convert "$TMP/and.png" -compose Over "${over[@]}" \
        "$TMP/r.png" -geometry +$((55 * 4 * s))+$((48 * 4 * s)) -composite \
        "$TMP/b.png" -geometry +$((55 * 3 * s))+$(((48 * 2 + 24) * s)) -composite \
        "$TMP/k.png" -geometry +$((55 * 5 * s))+$(((48 * 5 + 24) * s)) -composite \
        "$OUTDIR/zolvex_board$sfx.png"

    # Seams: on an all-EMPTY board, light pixels enclosed by cells.
    convert -size $((513 * s))x$((432 * s)) xc:white -compose Multiply \
        "${empty[@]}" "$TMP/empty.png"
    holes=$(convert "$TMP/empty.png" -fill black -fuzz 1% +opaque white \
        -bordercolor white -border 1 -fill black -draw 'color 0,0 floodfill' \
        -format '%[fx:int(mean*w*h+0.5)]' info:)
    echo "scale $s: $holes enclosed light pixels (seams)"
done

# Nearest-neighbour close-ups of the same three-cell junctions.
convert "$OUTDIR/zolvex_board.png" -crop 90x70+150+130 +repage -filter point -resize 600% \
    "$OUTDIR/zolvex_zoom.png"
convert "$OUTDIR/zolvex_board@2x.png" -crop 180x140+300+260 +repage -filter point -resize 300% \
    "$OUTDIR/zolvex_zoom@2x.png"
