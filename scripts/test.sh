#!/usr/bin/env bash
# Builds Glimrow Street with its tests (installing what is missing) and runs every test.
source "$(dirname "$0")/common.sh"
packages+=("${test_packages[@]}")
ensure_packages
build_for_tests
cd "$build"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j2
