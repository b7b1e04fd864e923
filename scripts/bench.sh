#!/usr/bin/env bash
# Benchmarks: installs Google Benchmark if it is missing, builds the benchmarks into the usual build
# folder and runs the simulator's: scenes per second of each square kind, and whole games per second
# with the ratio to the goal of a million turns a second ("x goal"). Extra arguments go to both programs
# (for example --benchmark_repetitions=5).
source "$(dirname "$0")/common.sh"
packages+=(libbenchmark-dev)
ensure_packages
configure_and_build -DGLIMROW_BUILD_BENCH=ON
"$build/bin/scenes_bench" "$@"
"$build/bin/sim_bench" "$@"
