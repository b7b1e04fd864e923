#!/usr/bin/env bash
# Remakes every picture and sound of the game: builds the generator, then runs the picture and sound steps.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${GLIMROW_TOOLS_BUILD:-$root/build-tools}"
cmake -S "$root" -B "$build" -DGLIMROW_BUILD_TOOLS=ON -DGLIMROW_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target glimrow_assetgen -j2
export GLIMROW_ASSETGEN="$build/bin/glimrow_assetgen"
bash "$here/make_pictures.sh"
bash "$here/make_icons.sh"
bash "$here/make_sounds.sh"
