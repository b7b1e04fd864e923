#!/usr/bin/env bash
# Builds Glimrow Street with its tests (installing what is missing) and runs every test.
source "$(dirname "$0")/common.sh"
packages+=("${test_packages[@]}")
ensure_packages
configure_and_build_without_warnings -DGLIMROW_BUILD_TESTS=ON
cd "$build"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j2
