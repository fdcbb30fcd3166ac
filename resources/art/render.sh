#!/bin/bash
# Renders the SVG sources in resources/art to resources/images at 1x, @2x and
# @6x; the program draws other sizes from the @6x masters (see view/Pictures.cpp).
# Needs rsvg-convert (librsvg2-bin) and ImageMagick 6 (convert, compare).
set -euo pipefail

ART=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$ART/../images"
OUT=$(cd "$ART/../images" && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

KEY='rgb(252,254,252)'      # the old "transparent" colour, under alpha 0
KEY_BLACK='rgb(4,2,4)'      # ... and the one of the knocked-out cell
FRAME='rgb(91,44,131)'      # outer band of the cell frame (#5b2c83)
RIM='rgb(28,22,36)'         # outline of the result-dialog balls (#1c1624)

# Fixed PNG chunks so re-rendering does not change committed files.
PNGOPT=(-strip -define png:exclude-chunks=date,time)

suffix() { [ "$1" = 1 ] && echo "" || echo "@${1}x"; }

# svg2png SRC SCALE DEST [CSS]: plain rasterisation, with alpha.
svg2png() {
    local css=$TMP/style.css
    printf '%s\n' "${4:-}" >"$css"
    rsvg-convert -z "$2" -s "$css" "$ART/$1" -o "$3"
}

# opaque SRC GROUND DEST: flatten onto GROUND, write RGB without alpha.
opaque() {
    convert "$1" -background "$2" -alpha remove -alpha off "${PNGOPT[@]}" \
        -define png:color-type=2 "PNG24:$3"
}

# Exact pixel masks (white = inside) in pixel-index coordinates, so that the
# silhouette is binary and neighbouring cells tile without gaps.
hex_mask() { # SCALE DEST
    local s=$1
    convert -size $((73 * s))x$((48 * s)) xc:black \
        -fx "min(i,w-1-i) >= 18/22*max(0, 22*$s - min(j,h-1-j)) - 0.5" "$2"
}
disc_mask() { # SCALE DEST  (ball pictures: 40 x 41, disc centred)
    local s=$1
    convert -size $((40 * s))x$((41 * s)) xc:black \
        -fx "sqrt(((i+0.5)/$s-20)^2 + ((j+0.5)/$s-20.5)^2) <= 19.4" "$2"
}

# cut_to_mask SRC MASK OUTSIDE DEST: the picture with MASK as its alpha, so
# that every pixel outside is fully transparent and every one inside opaque.
# The transparent pixels carry OUTSIDE, the old key colour, so that painting
# which still ignores alpha and keys that colour out sees what it always saw.
cut_to_mask() {
    convert "$1" -background white -alpha remove -alpha off "$TMP/cut.png"
    convert "$TMP/cut.png" -fill "$3" -colorize 100 "$TMP/bg.png"
    convert "$TMP/bg.png" "$TMP/cut.png" "$2" -composite "$TMP/cut2.png"
    convert "$TMP/cut2.png" "$2" -alpha off -compose CopyOpacity -composite "${PNGOPT[@]}" \
        -define png:color-type=6 "PNG32:$4"
}

# check_edge PNG MASK OUTSIDE INSIDE: the alpha channel must be MASK exactly
# (binary, so neighbouring cells tile without gaps or seams), the colour
# under the transparent pixels OUTSIDE, and the inner one-pixel ring of the
# silhouette all INSIDE (no fringe).
check_edge() {
    local n
    convert "$1" -alpha extract "$TMP/alpha.png"
    n=$(compare -metric AE "$TMP/alpha.png" "$2" null: 2>&1 || true)
    [ "$n" = 0 ] || { echo "$1: $n pixels' alpha differs from the silhouette" >&2; exit 1; }
    convert "$1" -alpha off "$TMP/rgb.png"
    convert "$2" \( "$2" -morphology Erode Square:1 -negate \) \
        -compose Multiply -composite "$TMP/ring.png"
    convert "$TMP/rgb.png" -fill "$3" -colorize 100 "$TMP/o.png"
    convert "$TMP/rgb.png" "$TMP/o.png" "$2" -composite "$TMP/a.png"
    n=$(compare -metric AE "$TMP/a.png" "$TMP/o.png" null: 2>&1 || true)
    [ "$n" = 0 ] || { echo "$1: $n transparent pixels do not carry $3" >&2; exit 1; }
    convert "$TMP/rgb.png" -fill "$4" -colorize 100 "$TMP/f.png"
    convert "$TMP/f.png" "$TMP/rgb.png" "$TMP/ring.png" -composite "$TMP/a.png"
    n=$(compare -metric AE "$TMP/a.png" "$TMP/f.png" null: 2>&1 || true)
    [ "$n" = 0 ] || { echo "$1: $n edge pixels are not $4" >&2; exit 1; }
}

# --- board cells ----------------------------------------------------------
declare -A CELL=(
    [EMPTY]=''
    [EMPTY_H]='#hl{display:inline}'
    [BLUE]='#ball{display:inline}'
    [BLUE_H]='#ball,#hl{display:inline}'
    [RED]='#ball{display:inline} #sphere{fill:url(#red)}'
    [RED_H]='#ball,#hl{display:inline} #sphere{fill:url(#red)}'
    [BLACK]='#interior{display:none} #hole{display:inline}'
)
for s in 1 2 6; do
    hex_mask $s "$TMP/hex$s.png"
    for name in "${!CELL[@]}"; do
        out=$OUT/$name$(suffix $s).png
        outside=$KEY
        [ "$name" = BLACK ] && outside=$KEY_BLACK
        svg2png cell.svg $s "$TMP/c.png" "${CELL[$name]}"
        cut_to_mask "$TMP/c.png" "$TMP/hex$s.png" "$outside" "$out"
        check_edge "$out" "$TMP/hex$s.png" "$outside" "$FRAME"
    done
done

# --- picture buttons, flags: opaque on their ground --------------------------
for s in 1 2 6; do
    for name in stop start exit sound_on sound_off ask about; do
        svg2png $name.svg $s "$TMP/b.png"
        opaque "$TMP/b.png" white "$OUT/$name$(suffix $s).png"
    done
done
declare -A FLAG=(
    [blue_flag]='#blue{display:inline}'
    [red_flag]='#red{display:inline}'
    [blue_flag_h]='#blue,#frame{display:inline}'
    [red_flag_h]='#red,#frame{display:inline}'
)
for s in 1 2 6; do
    for name in "${!FLAG[@]}"; do
        svg2png flag.svg $s "$TMP/f.png" "${FLAG[$name]}"
        opaque "$TMP/f.png" 'rgb(212,208,200)' "$OUT/$name$(suffix $s).png"
    done
done

# --- result-dialog balls: binary disc with alpha ---------------------------
declare -A BALL=(
    [ball_blue]='#blue{display:inline}'
    [ball_red]='#red{display:inline}'
    [ball_half]='#half{display:inline}'
)
for s in 1 2 6; do
    disc_mask $s "$TMP/disc$s.png"
    for name in "${!BALL[@]}"; do
        out=$OUT/$name$(suffix $s).png
        svg2png ball.svg $s "$TMP/c.png" "${BALL[$name]}"
        cut_to_mask "$TMP/c.png" "$TMP/disc$s.png" "$KEY" "$out"
        check_edge "$out" "$TMP/disc$s.png" "$KEY" "$RIM"
    done
done

# --- cursors: with alpha; the hot spot (0,0) must be opaque ------------------
for s in 1 2 6; do
    for side in red blue; do
        out=$OUT/cursor_$side$(suffix $s).png
        svg2png cursor.svg $s "$TMP/k.png" "#body{fill:url(#$side)}"
        convert "$TMP/k.png" "${PNGOPT[@]}" -define png:color-type=6 "PNG32:$out"
        a=$(convert "$out" -format '%[fx:int(255*p{0,0}.a)]' info:)
        [ "$a" = 255 ] || { echo "$out: hot spot pixel not opaque ($a)" >&2; exit 1; }
    done
done

# --- keyboard cell cursor: a frame with alpha over a cell -------------------
# Fully transparent pixels carry the key colour, so the picture's own
# transparency stays the alpha channel alone; the corners must be clear.
for s in 1 2 6; do
    out=$OUT/CURSOR_FRAME$(suffix $s).png
    svg2png cursor_frame.svg $s "$TMP/k.png"
    convert "$TMP/k.png" -background "$KEY" -alpha background "${PNGOPT[@]}" \
        -define png:color-type=6 "PNG32:$out"
    a=$(convert "$out" -format '%[fx:int(255*p{0,0}.a)]' info:)
    [ "$a" = 0 ] || { echo "$out: corner pixel not transparent ($a)" >&2; exit 1; }
done

# --- marks over a cell: the last move and the hint, with alpha -------------
# The corners, where neighbouring cells meet, must stay clear.
declare -A MARK=(
    [LAST_TO]='#to{display:inline}'
    [LAST_FROM]='#from{display:inline}'
    [HINT]='#hint{display:inline}'
)
for s in 1 2 6; do
    for name in "${!MARK[@]}"; do
        out=$OUT/$name$(suffix $s).png
        svg2png marks.svg $s "$TMP/m.png" "${MARK[$name]}"
        convert "$TMP/m.png" -background "$KEY" -alpha background "${PNGOPT[@]}" \
            -define png:color-type=6 "PNG32:$out"
        a=$(convert "$out" -format '%[fx:int(255*p{0,0}.a)]' info:)
        [ "$a" = 0 ] || { echo "$out: corner pixel not transparent ($a)" >&2; exit 1; }
    done
done

# --- program icon, with alpha ----------------------------------------------
for n in 16 32 48 64 128 256; do
    rsvg-convert -w $n -h $n "$ART/icon.svg" -o "$TMP/i.png"
    convert "$TMP/i.png" "${PNGOPT[@]}" -define png:color-type=6 "PNG32:$OUT/icon_$n.png"
done

echo "render.sh: all pictures written to $OUT"
