#!/usr/bin/env bash
# Paints the program's desktop icon at every size the installation puts into the hicolor theme
# (assets/icons/glimrow-SIZE.png); the 64-pixel one is the window icon of assets/ui/icon.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
generator="${GLIMROW_ASSETGEN:?set GLIMROW_ASSETGEN to the generator (tools/make_assets.sh does)}"

mkdir -p "$root/assets/icons"
QT_QPA_PLATFORM=offscreen "$generator" icons "$root/assets/icons"
echo "icons written to $root/assets/icons"
