#!/bin/bash
# Renders the victory clip video.AVI with ffmpeg's built-in sources only.
# Run from anywhere; the file is written next to this script.
set -euo pipefail

cd "$(dirname "$0")"

W=312
H=194
FPS=20
DUR=9
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -f "$FONT" ] || { echo "missing $FONT (fonts-dejavu-core)" >&2; exit 1; }

# Fireworks: start time, centre x, centre y, size (px), colour r g b.
# Red and blue lead, as those are the players' colours.
BURSTS=(
    "0.20  70  58 128 255  70  60"
    "0.90 242  52 128  80 140 255"
    "1.70 156  42 100 255 205  70"
    "2.50  58 118  90 120 255 150"
    "3.20 254 112 104 255 100 220"
    "4.00 108  48 128  80 140 255"
    "4.70 212  62 128 255  70  60"
    "5.50 156 100 140 255 205  70"
    "6.30  50  60 100 100 230 255"
    "7.00 264  62 116 255  70  60"
    "7.60 140  40 104  80 140 255"
    "8.20 222 120  90 255 205  70"
)
NB=${#BURSTS[@]}

# Hexagon confetti palette.
CONFETTI=("255 80 70" "80 140 255" "255 210 80" "120 255 150" "255 110 220" "110 230 255")
NC=16

g=""
add() { g+="$1;"$'\n'; }

# Background: slowly turning dark festive gradient.
add "gradients=s=${W}x${H}:r=$FPS:d=$DUR:n=3:c0=0x1b0b45:c1=0x4a0f5a:c2=0x08245e:speed=0.015:seed=7,format=rgba[bg]"

# One burst, rendered once as brightness and reused: sparks on 20 spokes
# with trails, an inner ring on 14 spokes, a flash at the centre, a slight
# fall under gravity and a fade as it burns out.
burst="st(0,X-64);st(1,Y-64-16*T*T);st(2,hypot(ld(0),ld(1)));st(3,atan2(ld(1),ld(0)));"
burst+="st(4,58*(1-exp(-3.5*T)));"
burst+="st(5,pow(abs(cos(10*ld(3))),14));"
burst+="st(6,exp(-pow((ld(2)-ld(4))/3,2))*(0.8+0.2*sin(T*45+ld(3)*23)));"
burst+="st(7,if(lt(ld(2),ld(4)),exp((ld(2)-ld(4))/14),0));"
burst+="st(8,clip(1.35-T/1.2,0,1));"
burst+="st(9,pow(abs(cos(7*ld(3)+0.22)),14)*exp(-pow((ld(2)-0.55*ld(4))/2.5,2)));"
burst+="255*clip(1.3*ld(8)*(ld(5)*(ld(6)+0.8*ld(7))+0.9*ld(9))+exp(-T*9)*exp(-ld(2)*ld(2)/150),0,1)"
splits=""
for ((i = 0; i < NB; i++)); do splits+="[s$i]"; done
add "color=c=black:s=128x128:r=$FPS:d=1.6,format=gray,geq=lum='$burst',split=$NB$splits"

prev=bg
for ((i = 0; i < NB; i++)); do
    read -r t0 cx cy sz cr cg cb <<<"${BURSTS[$i]}"
    # Brightness becomes alpha; the colour turns white-hot where brightest.
    lut="r='$cr+(255-$cr)*pow(val/255,5)':g='$cg+(255-$cg)*pow(val/255,5)':b='$cb+(255-$cb)*pow(val/255,5)'"
    add "[s$i]scale=$sz:$sz,format=rgba,colorchannelmixer=aa=0:ar=1,lutrgb=$lut,setpts=PTS+$t0/TB[b$i]"
    add "[$prev][b$i]overlay=x=$((cx - sz / 2)):y=$((cy - sz / 2)):eof_action=pass:format=rgb[f$i]"
    prev=f$i
done

# Confetti: small flat-topped hexagons (the board's cells), each tinted,
# spinning and drifting down, wrapping round to the top.
hex="st(0,abs(X-6.5));st(1,abs(Y-6.5));255*clip(5.2-max(ld(1),0.866*ld(0)+0.5*ld(1))+0.5,0,1)"
csplits=""
for ((i = 0; i < NC; i++)); do csplits+="[h$i]"; done
add "color=c=black:s=13x13:r=$FPS:d=$DUR,format=gray,geq=lum='$hex',split=$NC$csplits"
for ((i = 0; i < NC; i++)); do
    read -r cr cg cb <<<"${CONFETTI[$((i % ${#CONFETTI[@]}))]}"
    mr=$(awk "BEGIN{printf \"%.3f\", $cr/255}")
    mg=$(awk "BEGIN{printf \"%.3f\", $cg/255}")
    mb=$(awk "BEGIN{printf \"%.3f\", $cb/255}")
    spin=$(awk "BEGIN{printf \"%.2f\", (($i*7)%5+2)*(($i%2)*2-1)}")
    x0=$(((i * 97 + 11) % (W - 10)))
    y0=$(((i * 53) % (H + 30)))
    v=$((22 + (i * 37) % 26))
    add "[h$i]format=rgba,colorchannelmixer=rr=$mr:gg=$mg:bb=$mb:aa=0:ar=0.9,rotate=a='t*$spin+$i':c=none:ow=17:oh=17[c$i]"
    add "[$prev][c$i]overlay=x='$x0+9*sin(t*1.6+$i)':y='mod(t*$v+$y0,main_h+30)-20':format=rgb[k$i]"
    prev=k$i
done

# Shaded red and blue balls hopping in turn, each with a soft shadow.
ball() { # NAME R G B
    local e="st(0,(X-16.5)/16);st(1,(Y-16.5)/16);st(2,ld(0)*ld(0)+ld(1)*ld(1));"
    e+="st(3,sqrt(max(0,1-ld(2))));st(4,-0.45*ld(0)-0.55*ld(1)+0.7*ld(3));"
    local a="255*clip((1-sqrt(ld(2)))*16,0,1)"
    local ch=""
    for c in r g b; do
        local base=$2
        [ $c = g ] && base=$3
        [ $c = b ] && base=$4
        ch+="$c='${e}clip($base*clip(0.22+0.9*ld(4),0,1.1)+220*pow(max(ld(4),0),40),0,255)':"
    done
    add "color=c=black:s=33x33:r=$FPS:d=$DUR,format=rgba,geq=${ch}a='${e}$a'[$1]"
}
ball red 225 35 40
ball blue 40 85 235
shadow="255*0.6*clip(1-hypot((X-14.5)/14,(Y-3.5)/3.5),0,1)"
add "color=c=black:s=30x8:r=$FPS:d=$DUR,format=rgba,geq=r=0:g=0:b=0:a='$shadow',split[sr][sb]"
hop="abs(sin(PI*1.25*t))"
hopb="abs(sin(PI*1.25*t+PI/2))"
add "[$prev][sr]overlay=x=36:y=main_h-14:format=rgb[o1]"
add "[o1][sb]overlay=x=main_w-66:y=main_h-14:format=rgb[o2]"
add "[o2][red]overlay=x=34:y='main_h-43-50*$hop':format=rgb[o3]"
add "[o3][blue]overlay=x=main_w-67:y='main_h-43-50*$hopb':format=rgb[o4]"

# The caption pops in with a springy overshoot, then stays.
size="max(2,46*(1-exp(-(t-0.8)*7)*cos((t-0.8)*13)))"
text="fontfile=$FONT:text='Победа!':fontcolor=0xFFD84A:borderw=3:bordercolor=0x7A2400:"
text+="shadowcolor=0x000000@0.55:shadowx=2:shadowy=3:fontsize='$size':"
text+="x=(w-text_w)/2:y=(h-text_h)/2-14:alpha='clip((t-0.8)/0.25,0,1)':enable='gte(t,0.8)'"
add "[o4]drawtext=$text,fade=t=in:st=0:d=0.3,format=yuvj420p[v]"

# Music: a bright major tune over an oom-pah bass, bell-like notes.
# Each entry: start (eighths of 0.2 s), semitones from C5, length (eighths).
TUNE=(
    "0 -5 1" "1 0 1" "2 4 1" "3 7 1" "4 12 2" "6 7 1" "7 12 1"
    "8 5 1" "9 9 1" "10 12 1" "11 9 1" "12 12 2" "14 9 1" "15 5 1"
    "16 7 1" "17 11 1" "18 14 1" "19 11 1" "20 14 2" "22 12 1" "23 11 1"
    "24 12 2" "26 7 1" "27 4 1" "28 7 1" "29 12 1" "30 16 2"
    "32 17 1" "33 16 1" "34 14 1" "35 12 1" "36 14 1" "37 11 1" "38 7 2"
    "40 12 5" "40 7 5" "40 4 5"
)
# Bass: one root per quarter, an octave jump on the off-beats.
BASS=(-24 -24 -24 -24 -19 -19 -19 -19 -17 -17 -17 -17 -24 -24 -24 -24 -19 -19 -17 -17 -24)

# tone START LEN SEMI AMP DECAY: one gated, de-clicked bell note.
tone() {
    awk -v s="$1" -v l="$2" -v k="$3" -v a="$4" -v d="$5" 'BEGIN{
        f = 523.25 * 2 ^ (k / 12); e = s + l
        printf "+if(between(t,%.3f,%.3f),%.3f*(1-exp(-(t-%.3f)*250))*exp(-(t-%.3f)*%.2f)*clip((%.3f-t)/0.04,0,1)*(sin(2*PI*%.2f*(t-%.3f))+0.3*sin(4*PI*%.2f*(t-%.3f))),0)",
            s, e, a, s, s, d, e, f, s, f, s }'
}
music="0"
for n in "${TUNE[@]}"; do
    read -r p k l <<<"$n"
    s=$(awk "BEGIN{print $p*0.2}")
    len=$(awk "BEGIN{print $l*0.2+0.35}")
    dec=$(awk "BEGIN{print 2.5/($l*0.2)+1.5}")
    music+=$(tone "$s" "$len" "$k" 0.30 "$dec")
done
for ((i = 0; i < ${#BASS[@]}; i++)); do
    music+=$(tone "$(awk "BEGIN{print $i*0.4}")" 0.38 "${BASS[$i]}" 0.30 7)
    [ $i -lt 20 ] && music+=$(tone "$(awk "BEGIN{print $i*0.4+0.2}")" 0.18 "$((BASS[i] + 12))" 0.14 12)
done

# Firework sounds, in step with the pictures: a muffled pop with a thump,
# then sparse crackles as the sparks burn.
pops="0"
crackle="0"
for b in "${BURSTS[@]}"; do
    read -r t0 _ <<<"$b"
    pops+="+if(between(t,$t0,$t0+0.5),exp(-(t-$t0)*10)*(0.6*(random(0)*2-1)+0.7*sin(2*PI*(60+80*exp(-(t-$t0)*20))*(t-$t0))),0)"
    crackle+="+if(between(t,$t0+0.3,$t0+1.5),gt(random(1),0.996)*(random(2)*2-1)*exp(-(t-$t0-0.3)*2.2),0)"
done

add "aevalsrc=exprs='$music':s=22050:d=$DUR[mus]"
add "aevalsrc=exprs='$pops':s=22050:d=$DUR,lowpass=f=900[pop]"
add "aevalsrc=exprs='$crackle':s=22050:d=$DUR,highpass=f=2500,lowpass=f=7000[crk]"
add "[mus][pop][crk]amix=inputs=3:weights='1 0.45 0.35':normalize=0,volume=0.9,alimiter=limit=0.8:level=0,afade=t=out:st=$((DUR - 1)):d=1[a]"

ffmpeg -hide_banner -loglevel error -y -filter_complex "${g%;$'\n'}" \
    -map '[v]' -map '[a]' -t "$DUR" \
    -c:v mjpeg -q:v 6 -r "$FPS" \
    -c:a pcm_s16le -ar 22050 -ac 1 \
    -f avi video.AVI
