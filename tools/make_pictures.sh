#!/usr/bin/env bash
# Paints every picture with the asset generator and puts it where the game looks for it: people,
# shop fronts and shelf goods as GIF in assets/gif (one transparent colour), the windows' own
# pictures as PNG in assets/ui.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
generator="${GLIMROW_ASSETGEN:?set GLIMROW_ASSETGEN to the generator (tools/make_assets.sh does)}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$generator" pictures "$work"

mkdir -p "$root/assets/gif" "$root/assets/ui"
# The portraits and goods are painted with fully clear or fully opaque pixels only, so the GIF's
# single transparent colour loses nothing. No shop stocks the cap (item 11), so it has no shelf picture.
for png in "$work"/chara*.png "$work"/shop*.png "$work"/item*.png; do
    name="$(basename "$png" .png)"
    [ "$name" = item11 ] && continue
    convert "$png" "$root/assets/gif/$name.gif"
done
ui=(map title icon arrow_up arrow_right arrow_down arrow_left stage_dark stage_light)
for n in 1 2 3 4; do ui+=("koma$n" "face$n"); done
for n in 1 2 3 4 5 6; do ui+=("sai$n"); done
for n in $(seq 1 34); do ui+=("possession$n"); done
for name in "${ui[@]}"; do
    cp "$work/$name.png" "$root/assets/ui/$name.png"
done
echo "pictures written to $root/assets"
