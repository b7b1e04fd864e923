#!/usr/bin/env bash
# Makes the Debian packages as `cpack -G DEB` does and checks them as Debian does: the game's program in
# /usr/games, the server's in /usr/sbin with its systemd unit (when the build has the server), the manual
# pages, copyright and changelog in their places, no stray files, lintian with no error and no warning and
# no hardening tag even among its notes (the programs built as Debian hardens them), and the server's
# systemd unit rated 2.5 or lower by `systemd-analyze security` where systemd-analyze is installed (and run
# under it where systemd runs the machine). Skipped (status 77) where lintian is not installed.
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
grep -Eq '^\./usr/lib/.*glimrow/glimrow-charts\.so$' <<<"$files" || fail "the chart module is not in the package"

# Hardening: fortified functions, full RELRO bound now, position-independent. Lintian reports these at the
# info level, so every tag is asked for.
lint() {
    lintian --fail-on error,warning --display-info "$1" >"$out/lintian.log" 2>&1 || { cat "$out/lintian.log"; fail "lintian on $1 (above)"; }
    cat "$out/lintian.log"
    if grep -E '^[EWIP]: .*hardening-' "$out/lintian.log"; then fail "$1 is not hardened (above)"; fi
}
lint "$deb"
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
    lint "$server"
    mkdir "$out/root"
    dpkg-deb -x "$server" "$out/root"
    unit="$out/root/usr/lib/systemd/system/glimrow-server.service"
    # The unit keeps the server to what it needs: systemd rates its exposure 2.5 or lower.
    if command -v systemd-analyze >/dev/null; then
        systemd-analyze security --offline=yes "$unit" >"$out/security.log" 2>&1 || true
        score="$(sed -n 's/.*Overall exposure level for glimrow-server.service: \([0-9.]*\).*/\1/p' "$out/security.log")"
        [ -n "$score" ] || fail "systemd-analyze gave no rating: $(cat "$out/security.log")"
        awk -v s="$score" 'BEGIN { exit !(s <= 2.5) }' || fail "the unit's exposure is $score (above 2.5): $(grep '✗' "$out/security.log")"
        echo "systemd-analyze security: $score"
    fi
    # The command line: the version answers; an unknown option or a stray argument shows the usage, status 2.
    program="$out/root/usr/sbin/glimrow-server"
    [ "$("$program" --version)" = "glimrow-server $version" ] || fail "glimrow-server --version: $("$program" --version 2>&1)"
    for wrong in --no-such-option stray; do
        status=0
        err="$("$program" "$wrong" 2>&1 >/dev/null)" || status=$?
        [ "$status" -eq 2 ] || fail "glimrow-server $wrong ended with status $status"
        grep -q -- "--max-rooms" <<<"$err" || fail "glimrow-server $wrong did not show the usage: $err"
    done
    # Under systemd, the unit itself runs the packaged program (a copy where its dynamic user can read it) on
    # the loopback address; it starts and serves a WebSocket handshake, and stops cleanly.
    if [ -d /run/systemd/system ] && [ "$(id -u)" -eq 0 ] && command -v systemctl >/dev/null; then
        name="glimrow-server-package-test-$$"
        copy="/usr/local/libexec/$name"
        install -D -m 0755 "$program" "$copy"
        sed -e "s|^ExecStart=.*|ExecStart=$copy --listen 127.0.0.1 --port 47699 --config /dev/null|" \
            -e "s|^StateDirectory=.*|StateDirectory=$name|" -e '/^Restart=/d' "$unit" >"/run/systemd/system/$name.service"
        stop_unit() {
            systemctl stop "$name" >/dev/null 2>&1 || true
            rm -f "/run/systemd/system/$name.service" "$copy"
            systemctl daemon-reload
        }
        systemctl daemon-reload
        systemctl start "$name" || { journalctl -u "$name" --no-pager | tail -20; stop_unit; fail "the unit did not start"; }
        served=""
        for _ in $(seq 50); do
            served="$(printf 'GET /ABCDEFGHJK HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n' |
                timeout 2 bash -c 'exec 3<>/dev/tcp/127.0.0.1/47699; cat >&3; head -c 12 <&3' 2>/dev/null || true)"
            [[ "$served" == "HTTP/1.1 101" ]] && break
            sleep 0.1
        done
        [[ "$served" == "HTTP/1.1 101" ]] || { journalctl -u "$name" --no-pager | tail -20; stop_unit; fail "the server under its unit did not serve: '$served'"; }
        stop_unit
        echo "the server ran under its systemd unit"
    fi
    # The server as the package installs it runs: it listens on the loopback address, and SIGTERM ends it
    # cleanly within a few seconds.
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
