#!/usr/bin/env bash
# Remakes the game's sound effects with SoX, and its three pieces of music with the asset generator and
# FluidSynth.
# Usage: make_sounds.sh [OUTDIR]   (default: assets/sound; music needs GLIMROW_ASSETGEN, set by make_assets.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
out="${1:-$root/assets/sound}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------------------------------------------------
# Helpers. Parts are 32-bit float, 44.1 kHz mono files in $work, named without ".wav".
# SoX runs with -R so that its noise, and with it every file, comes out the same on every run.

# Every part is left with its peak at -6 dB, so that filters and sums keep clear of clipping; how loud
# parts are against each other is set where they are mixed.

effect_name() {
    case $1 in
        synth | fade | lowpass | highpass | bandpass | tremolo | pad | bend | overdrive | echo | trim | repeat) return 0 ;;
        *) return 1 ;;
    esac
}

# new PART synth ARGS... [sox-effects...]: synthesise a part from nothing. The tone comes out of synth at
# full scale, so it is turned down before the effects that follow can overshoot.
new() {
    local name=$1 tone=("$2")
    shift 2
    while (($#)) && ! effect_name "$1"; do
        tone+=("$1")
        shift
    done
    sox -R -n -r 44100 -c 1 -e floating-point -b 32 "$work/$name.wav" "${tone[@]}" gain -10 "$@" gain -n -6
}

# fx IN OUT sox-effects...: process a part into another.
fx() {
    local in=$1 to=$2
    shift 2
    sox -R "$work/$in.wav" -e floating-point -b 32 "$work/$to.wav" gain -4 "$@" gain -n -6
}

# mix OUT VOLUME PART [VOLUME PART]...: sum parts with the given gains (scaled down together when they
# add up to more than the sum can hold).
mix() {
    local to=$1 vols=() files=()
    shift
    while (($#)); do
        vols+=("$1")
        files+=("$work/$2.wav")
        shift 2
    done
    local scale
    scale=$(printf '%s\n' "${vols[@]}" | awk '{ t += $1 } END { printf "%.4f", (t > 1.6 ? 1.6 / t : 1) }')
    local args=() i
    for i in "${!files[@]}"; do args+=(-v "$(calc "${vols[$i]} * $scale")" "${files[$i]}"); done
    if ((${#files[@]} == 1)); then
        sox -R "${args[@]}" -e floating-point -b 32 "$work/$to.wav" gain -n -6
    else
        sox -R -m "${args[@]}" -e floating-point -b 32 "$work/$to.wav" gain -n -6
    fi
}

# at SECONDS IN OUT: the part IN, starting later.
at() { fx "$2" "$3" pad "$1"; }

# join OUT PART...: one part after another.
join() {
    local to=$1 files=() p
    shift
    for p in "$@"; do files+=("$work/$p.wav"); done
    sox -R "${files[@]}" -e floating-point -b 32 "$work/$to.wav"
}

# calc EXPRESSION: floating-point arithmetic.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# A repeatable random source: rnd LOW HIGH leaves a whole number in [LOW, HIGH] in REPLY.
seed=20240613
rnd() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    REPLY=$(($1 + (seed / 65536) % ($2 - $1 + 1)))
}
ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# strike PART LENGTH WAVE FREQ: a tone dying away evenly in decibels, about 50 dB over LENGTH.
strike() {
    local p=$1 len=$2
    new "$p" synth "$(calc "$len * 2")" "$3" "$4" fade l 0.002 -0 "$(calc "$len * 2")" trim 0 "$len" \
        fade t 0 -0 "$(calc "$len * 0.25")"
}

# A struck metal or glass tone: fundamental with two quieter, quicker-dying upper partials.
# bell PART FREQ LENGTH [RATIO2 RATIO3]
bell() {
    local p=$1 f=$2 len=$3 r2=${4:-2.0} r3=${5:-3.0}
    strike "${p}_1" "$len" sine "$f"
    strike "${p}_2" "$(calc "$len * 0.6")" sine "$(calc "$f * $r2")"
    strike "${p}_3" "$(calc "$len * 0.35")" sine "$(calc "$f * $r3")"
    mix "$p" 0.6 "${p}_1" 0.28 "${p}_2" 0.14 "${p}_3"
}

# level FILE LOUDNESS-dB PEAK-dB: the gain in dB that brings FILE to the given RMS level, or less if its
# peak would otherwise pass PEAK-dB.
level() {
    sox "$1" -n stat 2>&1 | awk -v rms="$2" -v peak="$3" '
        /Maximum amplitude/ { hi = $3 } /Minimum amplitude/ { lo = -$3 } /RMS +amplitude/ { r = $3 }
        END { p = hi > lo ? hi : lo; a = rms - 20 * log(r) / log(10); b = peak - 20 * log(p) / log(10);
              printf "%.2f", a < b ? a : b }'
}

# finish NAME PART LOUDNESS-dB [PEAK-dB]: the shipped file: 16-bit PCM without DC, brought to the given
# RMS level unless that would push its peak past PEAK-dB (default -1), trailing silence cut, and short
# fades at both ends so that neither start nor end clicks.
finish() {
    local name=$1 part=$2 rms=$3 peak=${4:--1}
    fx "$part" "_$name" highpass 25 reverse silence 1 0.002 -60d reverse
    local gain
    gain=$(level "$work/_$name.wav" "$rms" "$peak")
    sox -R "$work/_$name.wav" -b 16 -e signed-integer "$out/$name.wav" gain "$gain" fade q 0.002 -0 0.006
}

# ---------------------------------------------------------------------------------------------------------
# Interface sounds

# click: a soft, dry tick; buttons wait for it to end, so it stays under 40 ms.
strike ck_tone 0.035 sine 1500
new ck_snap synth 0.01 whitenoise highpass 2500 fade l 0 -0 0.01
mix ck 0.75 ck_tone 0.25 ck_snap
finish click ck -26 -12

# cancel: a short blip falling a fifth.
new cn_1 synth 0.065 triangle 784 fade h 0.004 0.065 0.03
new cn_2 synth 0.11 triangle 523.3 fade h 0.004 0.11 0.08
join cn cn_1 cn_2
fx cn cn_soft lowpass 2500
finish cancel cn_soft -22

# turn: a bright two-note chime, rising a fifth.
bell tn_1 1318.5 0.55
bell tn_2 1975.5 0.8
at 0.12 tn_2 tn_2late
mix tn 0.8 tn_1 0.8 tn_2late
finish turn tn -20

# sai: a die rattling in a cup, four knocks in 100 ms; the die restarts it every 100 ms.
knock() {
    new "$1_n" synth 0.02 whitenoise bandpass "$2" 1.2q fade l 0 0.02 0.02
    new "$1_t" synth 0.025 sine "$(calc "$2 * 0.7")" fade l 0 0.025 0.025
    mix "$1" 0.7 "$1_n" 0.3 "$1_t"
}
knock sk1 3100
knock sk2 2500
knock sk3 3600
knock sk4 2800
at 0.024 sk2 sk2l
at 0.049 sk3 sk3l
at 0.073 sk4 sk4l
mix sai 1 sk1 0.8 sk2l 0.7 sk3l 0.5 sk4l
finish sai sai -24

# walk: a soft footstep: a low thud with a little scuff of a sole.
new wk_thud synth 0.4 brownnoise lowpass 450 fade l 0.004 -0 0.4 trim 0 0.2 fade t 0 -0 0.05
new wk_body synth 0.1 sine 120:70 fade l 0.002 -0 0.1
new wk_scuff synth 0.12 pinknoise bandpass 1800 1.2q fade t 0.015 -0 0.1
at 0.015 wk_scuff wk_scuffl
mix wk 0.6 wk_thud 0.5 wk_body 0.18 wk_scuffl
finish walk wk -24

# ---------------------------------------------------------------------------------------------------------
# Outcomes

# happy: a cheerful rising arpeggio, C E G C, plucked and chimed.
arpeggio() {
    local name=$1 step=$2 last=$3
    shift 3
    local i=0 parts=() f
    for f in "$@"; do
        local len=0.35
        ((i == $# - 1)) && len=$last
        bell "${name}_b$i" "$f" "$len"
        new "${name}_p$i" synth "$len" pluck "$(calc "$f / 2")" fade t 0 -0 0.05
        mix "${name}_n$i" 0.6 "${name}_b$i" 0.4 "${name}_p$i"
        at "$(calc "$i * $step")" "${name}_n$i" "${name}_a$i"
        parts+=(0.7 "${name}_a$i")
        i=$((i + 1))
    done
    mix "$name" "${parts[@]}"
}
arpeggio hp 0.085 0.75 1046.5 1318.5 1568 2093
finish happy hp -18

# miss: a sad trombone, "wah wah wah waaah", sliding down with a wobble at the end.
wah() {
    new "$1_s" synth "$3" sawtooth "$2" fade h 0.06 -0 "$4"
    fx "$1_s" "$1" lowpass 1100 lowpass 1800
}
wah ms1 233.1 0.3 0.12
wah ms2 220 0.3 0.12
wah ms3 207.7 0.3 0.12
new ms4_s synth 1.0 sawtooth 196 fade h 0.06 -0 0.35
fx ms4_s ms4_b bend 0.3,-35,0.08 0,60,0.08 0,-60,0.08 0,60,0.08 0,-60,0.08 0,60,0.08 0,-60,0.08 0,-25,0.08
fx ms4_b ms4 lowpass 1100 lowpass 1800
join ms ms1 ms2 ms3 ms4
finish miss ms -19

# miss2: a harsh failure buzz with a thud under it.
new m2_a synth 0.55 square 118:92 fade t 0.005 -0 0.2
new m2_b synth 0.55 square 111:86 fade t 0.005 -0 0.2
new m2_thud synth 0.18 brownnoise lowpass 300 fade l 0.002 0.18 0.18
mix m2_buzz 0.5 m2_a 0.5 m2_b
fx m2_buzz m2_dirty overdrive 12 gain -6 lowpass 2500
mix m2 0.7 m2_dirty 0.6 m2_thud
finish miss2 m2 -18

# cash: a cash register, "ka-ching": two clacks of the drawer, then the bell.
new cs_k1 synth 0.018 whitenoise bandpass 1500 1q fade l 0 0.018 0.018
new cs_k2 synth 0.018 whitenoise bandpass 2200 1q fade l 0 0.018 0.018
new cs_thunk synth 0.05 sine 190:110 fade l 0.001 0.05 0.05
at 0.045 cs_k2 cs_k2l
strike cs_c1 1.0 sine 2350
strike cs_c2 0.8 sine 3530
strike cs_c3 0.6 sine 4750
strike cs_c4 0.4 sine 6120
mix cs_ching_dry 0.4 cs_c1 0.3 cs_c2 0.2 cs_c3 0.1 cs_c4
fx cs_ching_dry cs_ching tremolo 22 30
at 0.095 cs_ching cs_chingl
mix cs 0.5 cs_k1 0.4 cs_k2l 0.35 cs_thunk 0.8 cs_chingl
finish cash cs -18

# love: a sweet, sparkling arpeggio up a major ninth chord, with an echo.
arpeggio lv 0.06 0.9 1046.5 1318.5 1568 1975.5 2349.3 2637
fx lv lv_echo pad 0 0.3 echo 0.8 0.6 140 0.35 260 0.2
finish love lv_echo -19

# ---------------------------------------------------------------------------------------------------------
# Places and animals

# shop: the chime over a shop door, "ding-dong".
bell sp_1 659.3 1.0 2.76 5.4
bell sp_2 523.3 1.2 2.76 5.4
at 0.42 sp_2 sp_2l
mix sp 0.8 sp_1 0.8 sp_2l
finish shop sp -19

# pet: a small dog yapping twice.
yap() {
    new "$1_v" synth 0.11 sawtooth "$2" fade q 0.004 -0 0.07
    fx "$1_v" "$1_b" bend 0,400,0.025 0,-900,0.07
    new "$1_n" synth 0.11 whitenoise bandpass 1500 1q fade q 0.003 -0 0.08
    mix "$1_raw" 0.8 "$1_b" 0.2 "$1_n"
    fx "$1_raw" "$1" bandpass 1200 1.5o overdrive 6
}
yap pt1 620
yap pt2 680
at 0.17 pt2 pt2l
mix pt 1 pt1 1 pt2l
finish pet pt -19

# cat: a meow, rising then falling while the vowel darkens from "ee" to "ow".
new ct_src synth 0.75 sawtooth 540 fade h 0.05 -0 0.3
fx ct_src ct_glide bend 0.02,650,0.22 0.04,-1100,0.42
fx ct_glide ct_bright bandpass 2200 1o fade t 0 -0 0.45
fx ct_glide ct_dark bandpass 850 0.8o fade t 0.3
fx ct_glide ct_nasal lowpass 500 fade t 0 0.12 0.08
mix ct 0.8 ct_bright 0.9 ct_dark 0.5 ct_nasal
finish cat ct -19

# bell: a bicycle bell rung twice, each ring a burst of clapper strikes.
bell bl_hit 2850 0.45 1.41 2.1
ring=()
for i in 0 1 2 3 4 5 6; do
    at "$(calc "$i * 0.037")" bl_hit "bl_a$i"
    at "$(calc "0.5 + $i * 0.037")" bl_hit "bl_b$i"
    ring+=("$(calc "1 - $i * 0.1")" "bl_a$i" "$(calc "1 - $i * 0.1")" "bl_b$i")
done
mix bl "${ring[@]}"
finish bell bl -19

# building: a hammer on a steel beam, four blows.
hammer() {
    new "$1_n" synth 0.012 whitenoise bandpass 3000 1q fade l 0 0.012 0.012
    new "$1_t" synth 0.05 sine "$(calc "$2 * 0.08"):$(calc "$2 * 0.05")" fade l 0.001 0.05 0.05
    bell "$1_r" "$2" 0.22 1.58 2.27
    mix "$1" 0.5 "$1_n" 0.4 "$1_t" 0.6 "$1_r"
}
hammer hm0 1850
hammer hm1 1810
hammer hm2 1880
hammer hm3 1830
at 0.27 hm1 hm1l
at 0.54 hm2 hm2l
at 0.81 hm3 hm3l
mix hm 1 hm0 0.9 hm1l 1 hm2l 0.85 hm3l
finish building hm -19

# const: road works, a jackhammer over a compressor's drone.
new rw_noise synth 1.3 whitenoise bandpass 900 1.6o
fx rw_noise rw_hammer synth square amod 19
new rw_thump synth 1.3 sine 70 synth square amod 19
new rw_drone synth 1.3 sawtooth 58 lowpass 260 tremolo 6 30
mix rw_mix 0.6 rw_hammer 0.5 rw_thump 0.35 rw_drone
fx rw_mix rw_road overdrive 4 fade t 0.03 -0 0.2
finish const rw_road -20

# crush: a crash: a burst of noise, metal clanging, debris settling.
new cr_burst_w synth 2 whitenoise lowpass 7000 fade l 0.002 -0 2 trim 0 1.2 fade t 0 -0 0.3
new cr_burst_b synth 1.6 brownnoise fade l 0.002 -0 1.6 trim 0 1.2 fade t 0 -0 0.3
mix cr_burst 0.6 cr_burst_w 0.7 cr_burst_b
bell cr_m1 310 0.6 1.52 2.37
bell cr_m2 470 0.5 1.61 2.53
at 0.16 cr_m2 cr_m2l
bell cr_m3 735 0.4 1.48 2.21
at 0.33 cr_m3 cr_m3l
debris=()
for i in $(seq 1 12); do
    rnd 150 1000
    t=$REPLY
    rnd 1500 5000
    new "cr_d$i" synth 0.02 whitenoise bandpass "$REPLY" 1q fade l 0 0.02 0.02
    at "$(ms "$t")" "cr_d$i" "cr_dl$i"
    debris+=(0.25 "cr_dl$i")
done
mix cr 0.9 cr_burst 0.45 cr_m1 0.4 cr_m2l 0.35 cr_m3l "${debris[@]}"
fx cr cr_hard overdrive 5
finish crush cr_hard -16

# glass: a pane breaking: a sharp hit, then shards tinkling down, thick at first and sparse later.
new gl_hit_n synth 0.06 whitenoise highpass 2500 fade l 0 0.06 0.06
bell gl_hit_r 3200 0.12 2.3 3.9
mix gl_hit 0.7 gl_hit_n 0.5 gl_hit_r
shards=()
for i in $(seq 1 34); do
    rnd 0 60
    t=$((i < 14 ? REPLY + i * 10 : 150 + (i - 14) * 36 + REPLY))
    rnd 2200 5200
    f=$REPLY
    rnd 60 200
    bell "gl_s$i" "$f" "$(ms "$REPLY")" 2.07 2.61
    at "$(ms "$t")" "gl_s$i" "gl_sl$i"
    shards+=("$(calc "0.55 - $i * 0.012")" "gl_sl$i")
done
mix gl 1 gl_hit "${shards[@]}"
finish glass gl -18

# child: children cheering "yay!", a few voices laughing under it.
voices=()
for i in 1 2 3 4 5 6; do
    rnd 330 520
    f=$REPLY
    rnd 0 180
    start=$REPLY
    rnd 600 850
    len=$(ms "$REPLY")
    new "ch_v$i" synth "$len" sawtooth "$f" fade h 0.06 -0 0.25
    if ((i % 3 == 0)); then
        fx "ch_v$i" "ch_g$i" bend 0,-300,"$(calc "$len * 0.9")" tremolo 7.5 85
    else
        fx "ch_v$i" "ch_g$i" bend 0,400,0.15 0.1,-500,0.3
    fi
    fx "ch_g$i" "ch_f1$i" bandpass 1000 0.9o
    fx "ch_g$i" "ch_f2$i" bandpass 2600 0.7o
    mix "ch_m$i" 0.7 "ch_f1$i" 0.35 "ch_f2$i"
    at "$(ms "$start")" "ch_m$i" "ch_p$i"
    voices+=(0.5 "ch_p$i")
done
new ch_air synth 1.1 pinknoise bandpass 1400 1.5o fade h 0.2 -0 0.5
mix ch 0.15 ch_air "${voices[@]}"
finish child ch -19

# town: city bustle: traffic rumble, a crowd murmuring, a car horn far off.
new tw_traffic synth 1.5 brownnoise lowpass 320
babble=()
for f in 480 820 1350 2100; do
    rnd 28 61
    new "tw_b$f" synth 1.5 pinknoise bandpass "$f" 0.6q tremolo "$(calc "$REPLY / 10")" 80
    babble+=(0.3 "tw_b$f")
done
new tw_h1 synth 0.28 square 392 fade h 0.02 -0 0.05
new tw_h2 synth 0.28 square 494 fade h 0.02 -0 0.05
mix tw_horn 0.5 tw_h1 0.5 tw_h2
fx tw_horn tw_hornf lowpass 1500 pad 0.65
mix tw_all 0.7 tw_traffic 0.12 tw_hornf "${babble[@]}"
fx tw_all tw fade h 0.25 -0 0.45
finish town tw -21

# water: water running from a tap into a sink, bubbling.
new wt_rush synth 1.3 whitenoise bandpass 2400 2o tremolo 11 45 tremolo 5.3 35
bubbles=()
for i in $(seq 1 26); do
    rnd 0 1100
    t=$REPLY
    rnd 500 1500
    new "wt_u$i" synth 0.025 sine "$REPLY:$((REPLY * 17 / 10))" fade l 0.002 0.025 0.02
    at "$(ms "$t")" "wt_u$i" "wt_ul$i"
    bubbles+=(0.3 "wt_ul$i")
done
new wt_splash synth 0.3 whitenoise highpass 1200 fade l 0.003 0.3 0.3
mix wt_all 0.35 wt_rush 0.5 wt_splash "${bubbles[@]}"
fx wt_all wt fade h 0.02 -0 0.3
finish water wt -20

# ---------------------------------------------------------------------------------------------------------
# Television

# tv1: a quiz-show jingle, "ta-ta-ta-taaa".
brass() {
    new "$1_a" synth "$3" square "$2" fade h 0.01 -0 "$4"
    new "$1_b" synth "$3" sawtooth "$(calc "$2 * 1.004")" fade h 0.01 -0 "$4"
    mix "$1_m" 0.5 "$1_a" 0.5 "$1_b"
    fx "$1_m" "$1" lowpass 3500
}
brass tj1 784 0.1 0.03
brass tj2 784 0.1 0.03
brass tj3 1046.5 0.1 0.03
brass tj4 1318.5 0.55 0.3
join tj_line tj1 tj2 tj3 tj4
new tj_kick synth 0.15 sine 110:55 fade l 0.002 0.15 0.15
at 0.3 tj_kick tj_kickl
mix tj 0.8 tj_line 0.5 tj_kickl
finish tv1 tj -19

# tv2: switching channels: a burst of static, then a short xylophone sign-on.
new tv_static synth 0.4 whitenoise bandpass 3500 2o tremolo 31 40 fade t 0.01 -0 0.1
new tv_hum synth 0.4 square 60 lowpass 400 fade t 0.01 -0 0.1
mix tv_noise 0.7 tv_static 0.2 tv_hum
new tx1 synth 0.3 pluck 1318.5 lowpass 5000
new tx2 synth 0.3 pluck 1046.5 lowpass 5000
new tx3 synth 0.5 pluck 1568 lowpass 5000
at 0.42 tx1 tx1l
at 0.56 tx2 tx2l
at 0.7 tx3 tx3l
mix tv 0.8 tv_noise 0.6 tx1l 0.6 tx2l 0.7 tx3l
finish tv2 tv -19

# ---------------------------------------------------------------------------------------------------------
# Ceremony

# A crowd clapping: each clapper claps at his own steady pace, starting at his own moment.
# applause PART CLAPPERS LENGTH
applause() {
    local p=$1 n=$2 len=$3 hands=() i
    for i in $(seq 1 "$n"); do
        rnd 900 2600
        new "${p}_c$i" synth 0.02 whitenoise bandpass "$REPLY" 1q fade l 0 -0 0.02
        rnd 170 260
        local gap
        gap=$(ms $((REPLY - 20)))
        rnd 0 220
        local start=$REPLY
        fx "${p}_c$i" "${p}_r$i" pad 0 "$gap" repeat 20 pad "$(ms "$start")" trim 0 "$len"
        hands+=(1 "${p}_r$i")
    done
    mix "${p}_hands" "${hands[@]}"
    fx "${p}_hands" "$p" fade h 0.08 -0 0.9
}

# claps: applause.
applause cl 18 2.6
finish claps cl -18

# claps2: a bigger ovation, with cheering and a whistle.
applause c2 36 3.0
new c2_cheer synth 3.0 pinknoise bandpass 900 1.2o tremolo 3.3 40 fade h 0.4 -0 1.2
new c2_whistle synth 0.45 sine 2000:2700 fade h 0.05 -0 0.2
fx c2_whistle c2_whistlel pad 0.5
mix c2_all 1 c2 0.25 c2_cheer 0.08 c2_whistlel
finish claps2 c2_all -16

# select: a snare roll growing louder, then the hit with a cymbal crash.
roll=()
for i in $(seq 0 26); do
    new "se_s$i" synth 0.03 whitenoise bandpass 2600 1.5q fade l 0 0.03 0.03
    at "$(calc "$i * 0.033")" "se_s$i" "se_sl$i"
    roll+=("$(calc "0.15 + $i * 0.025")" "se_sl$i")
done
mix se_roll "${roll[@]}"
new se_crash synth 2.4 whitenoise highpass 3500 fade l 0.001 -0 2.4 trim 0 1.2 fade t 0 -0 0.3
new se_kick synth 0.35 sine 90:45 fade l 0.002 0.35 0.35
new se_snap synth 0.12 whitenoise bandpass 2000 1q fade l 0.001 0.12 0.12
mix se_hit 0.6 se_crash 0.9 se_kick 0.6 se_snap
at 0.9 se_hit se_hitl
mix se 0.6 se_roll 1 se_hitl
finish select se -18

# ---------------------------------------------------------------------------------------------------------
# Music
#
# The generator writes the MIDI files, which are the sources and the files the game names, and prints how
# long each piece lasts. Each is then recorded once with FluidSynth and the General MIDI soundfont into Ogg
# Vorbis beside it, so that the game plays a recording and never loads the 148 MB soundfont itself.
# music.sha256 (sha256sum's format) names the MIDI file each recording was made from: the game plays a
# recording only while its MIDI file still matches, and a piece a player has replaced plays as MIDI.

soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
# The game looks every 100 ms whether a piece has ended and then starts it again, 50 ms late on average.
# Each recording ends that much before the piece's last beat, so that the restart lands on the beat.
restart_lead_us=50000

# record NAME MICROSECONDS: NAME.mid recorded into NAME.ogg, cut to the piece's length less the lead and
# brought to a level a few dB under the effects.
record() {
    local name=$1 micros=$2
    local frames=$(((micros - restart_lead_us) * 44100 / 1000000))
    fluidsynth -n -i -q -F "$work/_$name.wav" -T wav -O s16 -r 44100 -g 0.4 "$soundfont" "$out/$name.mid" \
        >/dev/null
    # FluidSynth records on until the reverb has died away, so there is always more than the piece.
    if (($(soxi -s "$work/_$name.wav") < frames)); then
        echo "$name: the recording is shorter than the piece" >&2
        exit 1
    fi
    sox -R "$work/_$name.wav" "$work/_${name}_cut.wav" trim 0 "${frames}s" fade t 0 -0 0.02
    local gain
    gain=$(level "$work/_${name}_cut.wav" -23 -1)
    sox -R "$work/_${name}_cut.wav" -b 16 -e signed-integer "$work/_${name}_final.wav" gain "$gain"
    oggenc -Q -q 3 --serial 1 -o "$out/$name.ogg" "$work/_${name}_final.wav"
}

if [[ -n "${GLIMROW_ASSETGEN:-}" ]]; then
    [[ -f "$soundfont" ]] || {
        echo "$soundfont is missing (install fluid-soundfont-gm)" >&2
        exit 1
    }
    lengths=$(QT_QPA_PLATFORM=offscreen "$GLIMROW_ASSETGEN" music "$out")
    pieces=()
    while read -r file micros; do
        record "${file%.mid}" "$micros"
        pieces+=("$file")
    done <<<"$lengths"
    (cd "$out" && sha256sum "${pieces[@]}" >music.sha256)
else
    echo "GLIMROW_ASSETGEN is not set: the music files were left as they are" >&2
fi
