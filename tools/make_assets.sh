#!/usr/bin/env bash
# Remakes every picture and sound of the game: builds the generator, then runs the picture and sound steps.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${GLIMROW_TOOLS_BUILD:-$root/build-tools}"

# What remaking the assets needs beyond what building the game needs.
tools=(imagemagick sox fonts-noto-color-emoji fluidsynth fluid-soundfont-gm vorbis-tools)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Install first: apt-get install -y ${missing[*]}" >&2
    exit 1
fi
cmake -S "$root" -B "$build" -DGLIMROW_BUILD_TOOLS=ON -DGLIMROW_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target glimrow_assetgen -j2
export GLIMROW_ASSETGEN="$build/bin/glimrow_assetgen"
bash "$here/make_pictures.sh"
bash "$here/make_icons.sh"
bash "$here/make_sounds.sh"
