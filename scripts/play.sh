#!/usr/bin/env bash
# Builds Glimrow Street (installing what is missing) and starts it.
# Its own build folder: the test build fails on warnings, and one folder switched between the two would
# be compiled anew at every switch.
GLIMROW_BUILD_DIR="${GLIMROW_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build-play}"
source "$(dirname "$0")/common.sh"
ensure_packages
build_for_play
exec "$build/bin/glimrow" "$@"
