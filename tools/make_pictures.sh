#!/usr/bin/env bash
# Paints every picture with the asset generator and puts it where the game looks for it: people,
# shop fronts and shelf goods as GIF in assets/gif (one transparent colour), the windows' own
# pictures as PNG in assets/ui. Each is painted three times: at the size the windows are designed in, and
# at twice and three times that ("name@2x", "name@3x") for screens shown at a larger scale.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
generator="${GLIMROW_ASSETGEN:?set GLIMROW_ASSETGEN to the generator (tools/make_assets.sh does)}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/assets/gif" "$root/assets/ui"
ui=(map title title_en icon notice_info notice_question arrow_up arrow_right arrow_down arrow_left stage_dark stage_light)
for n in 1 2 3 4; do ui+=("koma$n" "face$n"); done
for n in 1 2 3 4 5 6; do ui+=("sai$n"); done
for n in $(seq 1 34); do ui+=("possession$n"); done
for scale in 1 2 3; do
    suffix=""
    [ "$scale" = 1 ] || suffix="@${scale}x"
    rm -rf "$work/$scale"
    QT_QPA_PLATFORM=offscreen "$generator" pictures "$work/$scale" "$scale"
    # The portraits and goods are painted with fully clear or fully opaque pixels only, so the GIF's
    # single transparent colour loses nothing. No shop stocks the cap (item 11), so it has no shelf picture.
    for png in "$work/$scale"/chara*.png "$work/$scale"/shop*.png "$work/$scale"/item*.png; do
        name="$(basename "$png" .png)"
        [ "$name" = "item11$suffix" ] && continue
        convert "$png" "$root/assets/gif/$name.gif"
    done
    for name in "${ui[@]}"; do
        cp "$work/$scale/$name$suffix.png" "$root/assets/ui/$name$suffix.png"
    done
done
echo "pictures written to $root/assets"
