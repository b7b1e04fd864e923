#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks it as a desktop meets it: every file in its
# place (the program in games/, a manual page, the copyright and changelog, no stray files), the desktop
# entry and AppStream data valid, the icons at their sizes, and the installed program
# answering --version and --help, opening its title window from the installed data, and saying in one
# line that it needs a display when there is none.
# Usage: install_test.sh BUILD_DIR ASSETS_TEST SOUND_TEST APP_ID VERSION
set -euo pipefail
build="$1" assets_test="$2" sound_test="$3" app_id="$4" version="$5"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
data="$prefix/share/glimrow"

program="$prefix/games/glimrow"
for f in games/glimrow share/glimrow/mirvo.hlp share/glimrow/mirvo_en.hlp "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" share/man/man6/glimrow.6.gz share/doc/glimrow/copyright \
    share/doc/glimrow/changelog.gz; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$program" ] || fail "games/glimrow is not executable"
[ "$(ls "$prefix/games")" = "glimrow" ] || fail "games/ holds more than the program: $(ls "$prefix/games")"
[ ! -e "$prefix/bin" ] || fail "bin/ was installed: $(ls "$prefix/bin")"
stray="$(find "$prefix" -name '.*')"
[ -z "$stray" ] || fail "hidden files installed: $stray"

# The manual page and the changelog are of this version.
zcat "$prefix/share/man/man6/glimrow.6.gz" | grep -q "^\.TH GLIMROW 6 .*\"Glimrow Street $version\"" ||
    fail "the manual page is not glimrow(6) of $version"
[ "$(zcat "$prefix/share/doc/glimrow/changelog.gz" | head -1 | cut -d' ' -f1,2)" = "glimrow ($version)" ] ||
    fail "the changelog does not start with $version"

# The icons: one per size, named as the desktop entry names it, each as large as its folder says.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4) "x" ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }'
}
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "${size}px icon is $(png_size "$icon")"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "metainfo does not validate"
# No made-up address reaches a software centre: what has no real value is left out.
if grep -n 'glimrow\.example' "$prefix/share/metainfo/$app_id.metainfo.xml"; then fail "the metainfo holds a placeholder address (above)"; fi
# The manual page names the invitation link and the environment it reads.
for word in link glimrow:// GLIMROW_PORT GLIMROW_LISTEN GLIMROW_LANGUAGE; do
    zcat "$prefix/share/man/man6/glimrow.6.gz" | grep -q -- "$word" || fail "the manual page does not name $word"
done

# Every picture and sound the program asks for, checked again in the installed data folder.
QT_QPA_PLATFORM=offscreen GLIMROW_ASSET_DIR="$data" "$assets_test" >/dev/null || fail "installed pictures are incomplete"
sounds="$(GLIMROW_ASSET_DIR="$data" "$sound_test" --gtest_brief=1 --gtest_filter='ShippedFiles.*')" ||
    fail "installed sounds are incomplete"
grep -Eq 'PASSED.* [1-9][0-9]* tests?' <<<"$sounds" || fail "no sound file was checked: $sounds"

# Qt Charts comes with the chart module, loaded the first time a chart is shown: the program itself does
# not link it, and the module is installed where the program looks for it.
if readelf -d "$program" | grep -E 'NEEDED.*libQt6Charts'; then fail "the program links Qt Charts (above)"; fi
[ -f "$prefix/lib/games/glimrow/glimrow-charts.so" ] || fail "the chart module is not installed: $(find "$prefix" -name 'glimrow-charts*')"

# The installed program runs from there.
[ "$("$program" --version)" = "Glimrow Street $version" ] || fail "--version"
"$program" --help | grep -q -- "--version" || fail "--help"

home="$prefix/home"
mkdir -p "$home"
err="$(cd / && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy GLIMROW_EXIT_AFTER_START=1 \
    "$program" 2>&1 >/dev/null)" || fail "the title window did not open: $err"
# A picture, effect or piece of music it could not find would be told on stderr.
if grep -E '^(glimrow|Glimrow Street):' <<<"$err"; then fail "the installed program missed files"; fi

# Without a display: one line and an error status, not an abort.
set +e
err="$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" QT_QPA_PLATFORM=xcb "$program" 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" -eq 1 ] || fail "without a display the status is $status"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "without a display it said more than one line: $err"
grep -q '^glimrow: ' <<<"$err" || fail "without a display it said: $err"
echo "installation checked in $prefix"
