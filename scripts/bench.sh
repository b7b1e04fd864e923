#!/usr/bin/env bash
# The simulator's benchmarks: installs what the benchmark build needs if it is missing, builds it in
# build-bench and runs scenes_bench (scenes per second of each square kind) and sim_bench (whole games
# per second, with "x goal", the ratio to the goal of a million turns a second) and match_bench (whole
# games through the match alone), history_bench (the story of a 99-month four-player game: memory
# and file bytes beside their goals), then net_bench (network play on loopback: a player's action to every
# player having its result). Extra arguments go to the Google Benchmark programs (for example
# --benchmark_repetitions=5).
source "$(dirname "$0")/common.sh"
packages+=(libbenchmark-dev libx11-dev)
ensure_packages
build="$root/build-bench"
configure_and_build -DGLIMROW_BUILD_BENCH=ON -DGLIMROW_BUILD_TESTS=OFF
"$build/bin/scenes_bench" "$@"
"$build/bin/sim_bench" "$@"
"$build/bin/match_bench" "$@"
"$build/bin/history_bench" "$@"
"$build/bin/net_bench"
