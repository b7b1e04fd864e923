#!/usr/bin/env bash
# Makes the Debian packages as `cpack -G DEB` does and checks them as Debian does: the game's program in
# /usr/games, the server's in /usr/sbin with its systemd unit (when the build has the server), the manual
# pages, copyright and changelog in their places, no stray files, and lintian with no error and no warning.
# Skipped (status 77) where lintian is not installed.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1" version="$2"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in lintian dpkg-deb cpack; do
    command -v "$tool" >/dev/null || {
        echo "$tool is not installed: the package is not checked"
        exit 77
    }
done

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || fail "cpack: $(cat "$out/cpack.log")"
deb="$out/glimrow_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$out")"

files="$(dpkg-deb -c "$deb" | awk '{ print $6 }')"
for f in ./usr/games/glimrow ./usr/share/man/man6/glimrow.6.gz ./usr/share/doc/glimrow/copyright \
    ./usr/share/doc/glimrow/changelog.gz ./usr/share/glimrow/mirvo.hlp ./usr/share/glimrow/mirvo_en.hlp; do
    grep -qx -- "$f" <<<"$files" || fail "not in the package: $f"
done
if grep -E '^\./usr/bin/|/\.keep$' <<<"$files"; then fail "the package holds the files above"; fi

lintian --fail-on error,warning --display-info "$deb" || fail "lintian (above)"
echo "package checked: $deb"

server="$out/glimrow-server_${version}_$(dpkg --print-architecture).deb"
if [ -f "$build/bin/glimrow-server" ]; then
    [ -f "$server" ] || fail "no $server: $(ls "$out")"
    files="$(dpkg-deb -c "$server" | awk '{ print $6 }')"
    for f in ./usr/sbin/glimrow-server ./usr/lib/systemd/system/glimrow-server.service \
        ./usr/share/man/man8/glimrow-server.8.gz ./usr/share/doc/glimrow-server/copyright \
        ./usr/share/doc/glimrow-server/changelog.gz ./usr/share/doc/glimrow-server/examples/glimrow-server.conf; do
        grep -qx -- "$f" <<<"$files" || fail "not in the server package: $f"
    done
    if grep -E '^\./usr/games/|^\./usr/share/glimrow/' <<<"$files"; then fail "the server package holds the game's files above"; fi
    if dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -E 'glimrow-server'; then fail "the game's package holds the server's files above"; fi
    # Qt Core, Network and WebSockets: no widgets, no GUI platform, no sound.
    if dpkg-deb -f "$server" Depends | grep -E 'libqt6(widgets|gui)|libsdl'; then fail "the server depends on the above"; fi
    lintian --fail-on error,warning --display-info "$server" || fail "lintian on the server package (above)"
    # The server as the package installs it runs: it listens on the loopback address, and SIGTERM ends it
    # cleanly within a few seconds.
    mkdir "$out/root"
    dpkg-deb -x "$server" "$out/root"
    : >"$out/empty.conf"
    "$out/root/usr/sbin/glimrow-server" --config "$out/empty.conf" --port 0 2>"$out/server.log" &
    pid=$!
    for _ in $(seq 50); do
        grep -q "listening on 127.0.0.1 port" "$out/server.log" && break
        sleep 0.1
    done
    grep -q "listening on 127.0.0.1 port" "$out/server.log" || { kill "$pid"; fail "the packaged server did not listen: $(cat "$out/server.log")"; }
    kill -TERM "$pid"
    status=0
    timeout 10 tail --pid="$pid" -f /dev/null || { kill -KILL "$pid"; fail "the packaged server did not end on SIGTERM"; }
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the packaged server ended with status $status: $(cat "$out/server.log")"
    echo "package checked and run: $server"
fi
