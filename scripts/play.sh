#!/usr/bin/env bash
# Builds Glimrow Street (installing what is missing) and starts it.
source "$(dirname "$0")/common.sh"
ensure_packages
configure_and_build -DGLIMROW_BUILD_TESTS=OFF
exec "$build/bin/glimrow" "$@"
