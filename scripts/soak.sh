#!/usr/bin/env bash
# The soak: builds the simulator under AddressSanitizer and UndefinedBehaviorSanitizer (preset "sanitize",
# folder build-sanitize) and plays 10,000 four-player twelve-month games with every check on.
# Takes a few minutes; extra arguments go to ctest.
source "$(dirname "$0")/common.sh"
packages+=("${test_build_packages[@]}")
ensure_packages
cd "$root"
cmake --preset sanitize
cmake --build --preset soak -j"$(nproc)"
ctest --preset soak "$@"
