#!/usr/bin/env bash
# The game's start-up against two floor programs, side by side in one run: a bare Qt 6 window, and the same
# window with SDL2_mixer's audio device opened as the game opens it. For each program: time from its start
# to its first window shown, peak resident memory, and CPU while it then waits (the game with its title
# music playing). Medians of interleaved runs, the game's figures as ratios of the floors', and the goals.
#
# Usage: bash bench/startup/run.sh [BUILD_DIR]     (default build-bench; configured and built here)
#        RUNS=10 IDLE=5 set the number of runs per program and the seconds of waiting measured in each.
# Runs on a private Xvfb display with SDL's dummy audio driver, so it needs no screen and no sound card.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-$root/build-bench}")"
runs="${RUNS:-10}"
idle="${IDLE:-5}"

needed=(xvfb dbus-daemon libbenchmark-dev libx11-dev)
missing=()
for p in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Install first: apt-get install -y ${missing[*]}" >&2
    exit 1
fi

cmake -S "$root" -B "$build" -DGLIMROW_BUILD_BENCH=ON -DGLIMROW_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target glimrow startup_floor_qt startup_floor_mixer startup_probe -j"$(nproc)" >/dev/null
bin="$build/bin"

work="$(mktemp -d)"
xvfb=""
bus=""
cleanup() {
    [[ -n "$bus" ]] && kill "$bus" 2>/dev/null
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, and a session bus as on a desktop (without one, every Qt program would first try
# to start one, which costs more than some of what is measured).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || {
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(cat "$work/display")"
dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/buspid"
bus="$(cat "$work/buspid")"
export DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")"

# The game's settings, if it wrote any, go to a scratch home; sound goes nowhere.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
export SDL_AUDIODRIVER=dummy
unset GLIMROW_TIME_SCALE GLIMROW_SEED

programs=(startup_floor_qt startup_floor_mixer glimrow)
measure() { "$bin/startup_probe" "$idle" "$bin/$1" 2>/dev/null | sed "s/^/$1 /"; }

# One unmeasured run each warms the file cache, then the programs take turns in a rotating order.
for p in "${programs[@]}"; do measure "$p" >/dev/null; done
for ((i = 0; i < runs; i++)); do
    for ((k = 0; k < 3; k++)); do
        measure "${programs[$(((i + k) % 3))]}" >>"$work/results"
    done
    printf '\r%d of %d runs' $((i + 1)) "$runs" >&2
done
echo >&2

awk -v runs="$runs" -v idle="$idle" '
    function median(list,    n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
    {
        for (f = 2; f <= NF; f++) { split($f, kv, "="); values[$1, kv[1]] = values[$1, kv[1]] " " kv[2] }
        count[$1]++
    }
    END {
        if (count["glimrow"] == 0 || count["startup_floor_qt"] == 0 || count["startup_floor_mixer"] == 0) {
            print "a program failed every run" > "/dev/stderr"; exit 2
        }
        for (k = 1; k <= 3; k++) {
            m = k == 1 ? "startup_ms" : k == 2 ? "peak_rss_kb" : "idle_cpu_percent"
            q[k] = median(values["startup_floor_qt", m]); x[k] = median(values["startup_floor_mixer", m])
            g[k] = median(values["glimrow", m])
        }
        printf "Medians of %d interleaved runs (%d s of waiting measured in each)\n\n", runs, idle
        printf "%-28s %10s %14s %10s %9s %11s\n", "", "bare Qt", "Qt+SDL2_mixer", "the game", "game/Qt", "game/mixer"
        printf "%-28s %10.1f %14.1f %10.1f %9s %11s\n", "start-up to window (ms)", q[1], x[1], g[1], ratio(g[1], q[1]), ratio(g[1], x[1])
        printf "%-28s %10.1f %14.1f %10.1f %9s %11s\n", "peak resident memory (MB)", q[2] / 1024, x[2] / 1024, g[2] / 1024, ratio(g[2], q[2]), ratio(g[2], x[2])
        printf "%-28s %10.3f %14.3f %10.3f %9s %11s\n", "CPU while waiting (% core)", q[3], x[3], g[3], ratio(g[3], q[3]), ratio(g[3], x[3])
        missed = 0
        print ""
        printf "goal: start-up at most 1.00 x the mixer floor:  %s x  %s\n", ratio(g[1], x[1]), (g[1] <= 1.0 * x[1] ? "met" : "MISSED"); missed += g[1] > 1.0 * x[1]
        printf "goal: peak memory at most 1.15 x the mixer floor:  %s x  %s\n", ratio(g[2], x[2]), (g[2] <= 1.15 * x[2] ? "met" : "MISSED"); missed += g[2] > 1.15 * x[2]
        printf "goal: CPU while waiting with music at most 0.30 %%:  %.3f %%  %s\n", g[3], (g[3] <= 0.3 ? "met" : "MISSED"); missed += g[3] > 0.3
        for (p in count) if (count[p] < runs) printf "note: %s completed %d of %d runs\n", p, count[p], runs
        exit missed > 0
    }' "$work/results"
