#!/bin/bash
# Generates the game's sound effects with sox. Run from anywhere; the
# wav files are written next to this script.
set -euo pipefail

cd "$(dirname "$0")"

# Repeatable noise and dither, so reruns give identical files.
export SOX_OPTS=-R

SR=44100
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Intermediates are 32-bit float so mixing never clips before the final gain.
F=(-r "$SR" -c 1 -e floating-point -b 32)

# Unique names even from subshells, where a counter would not survive.
next() { mktemp --suffix=.wav -p "$tmp"; }

# bell FREQ DUR OUT: soft mallet tone; the overtones die faster than the
# fundamental, which keeps the sound round instead of buzzy.
bell() {
    local f=$1 d=$2 out=$3 a b c
    a=$(next); b=$(next); c=$(next)
    sox -n "${F[@]}" "$a" synth "$d" sine "$f" fade t 0.004 "$d" "$d"
    sox -n "${F[@]}" "$b" synth "$d" sine "$(awk "BEGIN{print $f*2}")" \
        fade l 0.002 "$d" "$(awk "BEGIN{print $d*0.9}")" \
        fade t 0 "$d" "$(awk "BEGIN{print $d*0.6}")"
    sox -n "${F[@]}" "$c" synth "$d" sine "$(awk "BEGIN{print $f*3}")" \
        fade l 0.001 "$d" "$d" fade t 0 "$d" "$(awk "BEGIN{print $d*0.8}")"
    sox -m -v 1 "$a" -v 0.28 "$b" -v 0.08 "$c" "${F[@]}" "$out"
}

# at OFFSET IN: prints a copy of IN delayed by OFFSET seconds.
at() {
    local out
    out=$(next)
    sox "$2" "${F[@]}" "$out" pad "$1"
    echo "$out"
}

# note OFFSET FREQ DUR [VOL]: a delayed bell, ready for mixing.
note() {
    local raw out
    raw=$(next); out=$(next)
    bell "$2" "$3" "$raw"
    sox "$raw" "${F[@]}" "$out" pad "$1" vol "${4:-1}"
    echo "$out"
}

# mix OUT IN...: sums the inputs at their own levels, with headroom because
# sox clips its internal samples; the final gain restores the level.
mix() {
    local out=$1 args=()
    shift
    for f in "$@"; do args+=(-v 0.25 "$f"); done
    if [ ${#args[@]} -eq 2 ]; then
        sox "$1" "${F[@]}" "$out"
    else
        sox -m "${args[@]}" "${F[@]}" "$out"
    fi
}

# finish IN OUT LEN PEAK_DB: trims, de-clicks and writes 16-bit mono PCM.
# Peaks differ per sound so that they sound equally loud: the noise-based
# ones are denser than the chimes.
finish() {
    sox "$1" -r "$SR" -c 1 -e signed-integer -b 16 "$2" \
        trim 0 "$3" fade h 0.003 "$3" 0.06 gain -n "$4"
}

# Notes (Hz)
G4=392.00; C5=523.25; E5=659.25; G5=783.99
C6=1046.50; E6=1318.51; G6=1567.98; C7=2093.00; C4=261.63; E4=329.63

# Start: a quick rising C major arpeggio that lands on a ringing top note.
m=$(next)
mix "$m" \
    "$(note 0.00 $G4 0.35 0.8)" \
    "$(note 0.09 $C5 0.35 0.8)" \
    "$(note 0.18 $E5 0.35 0.8)" \
    "$(note 0.27 $G5 0.40 0.8)" \
    "$(note 0.36 $C6 0.64 1.0)" \
    "$(note 0.36 $G5 0.64 0.35)"
r=$(next)
sox "$m" "${F[@]}" "$r" pad 0 0.2 gain -n -6 reverb 25 50 60 50 5
finish "$r" Start.wav 1.0 -3

# Move: an airy whoosh under a soft rising "hop" and a light landing.
w=$(next); h=$(next); l=$(next)
sox -n "${F[@]}" "$w" synth 0.42 pinknoise \
    sinc 300-2800 phaser 0.8 0.74 3 0.4 2 -t fade h 0.16 0.42 0.24 vol 0.5
sox -n "${F[@]}" "$h" synth 0.24 sine 300:760 fade q 0.015 0.24 0.14 vol 0.55
sox -n "${F[@]}" "$l" synth 0.12 sine 230:150 fade q 0.003 0.12 0.10 vol 0.45
m=$(next)
mix "$m" "$w" "$(at 0.04 "$h")" "$(at 0.28 "$l")"
r=$(next)
sox "$m" "${F[@]}" "$r" pad 0 0.1
finish "$r" Move.wav 0.45 -6.5

# Copy: two quick bubbles; a rising sine with a fast decay reads as a pop.
b1=$(next); b2=$(next)
sox -n "${F[@]}" "$b1" synth 0.09 sine 380:1150 fade t 0.003 0.09 0.08
sox -n "${F[@]}" "$b2" synth 0.07 sine 560:1600 fade t 0.003 0.07 0.06 vol 0.6
m=$(next)
mix "$m" "$b1" "$(at 0.09 "$b2")"
r=$(next)
sox "$m" "${F[@]}" "$r" pad 0 0.2 gain -n -6 reverb 20 50 40 40 3
finish "$r" Copy.wav 0.32 -4

# eat: a short flip swish followed by a sparkling upward run.
s=$(next)
sox -n "${F[@]}" "$s" synth 0.09 triangle 420:1250 fade q 0.004 0.09 0.07 vol 0.35
m=$(next)
mix "$m" "$s" \
    "$(note 0.06 $C6 0.30 0.7)" \
    "$(note 0.10 $E6 0.30 0.65)" \
    "$(note 0.14 $G6 0.30 0.6)" \
    "$(note 0.18 $C7 0.34 0.55)"
r=$(next)
sox "$m" "${F[@]}" "$r" pad 0 0.2 gain -n -6 reverb 30 50 50 50 4
finish "$r" eat.wav 0.55 -3

# PlayerWin: "ta-ta-ta-taa, ta-TAAA" in C major over a held chord.
m=$(next)
mix "$m" \
    "$(note 0.00 $C5 0.22 0.8)" \
    "$(note 0.15 $E5 0.22 0.8)" \
    "$(note 0.30 $G5 0.22 0.8)" \
    "$(note 0.45 $C6 0.30 0.9)" \
    "$(note 0.72 $G5 0.18 0.7)" \
    "$(note 0.87 $C6 1.10 1.0)" \
    "$(note 0.87 $E5 1.10 0.35)" \
    "$(note 0.87 $G5 1.10 0.35)" \
    "$(note 0.00 $C4 0.60 0.35)" \
    "$(note 0.87 $C4 1.10 0.40)" \
    "$(note 0.87 $E4 1.10 0.25)" \
    "$(note 1.02 $E6 0.60 0.20)" \
    "$(note 1.12 $G6 0.60 0.15)"
r=$(next)
sox "$m" "${F[@]}" "$r" pad 0 0.3 gain -n -6 reverb 35 50 70 50 6
finish "$r" PlayerWin.wav 2.0 -3
