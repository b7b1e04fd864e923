#!/usr/bin/env bash
# The program's command line: --help and --version answered on stdout, Qt's own options let through to a
# started game, and anything else refused with the usage on stderr and status 2, before any window.
# Usage: command_line_test.sh PROGRAM VERSION
set -euo pipefail
program="$1" version="$2"

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

out="$(mktemp)" err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT

# Runs the program with the given arguments; a game it starts leaves as soon as its title window is up.
run() {
    set +e
    GLIMROW_EXIT_AFTER_START=1 "$program" "$@" >"$out" 2>"$err"
    status=$?
    set -e
}

for args in "--version" "-v"; do
    run $args
    [ "$status" -eq 0 ] && [ "$(cat "$out")" = "Glimrow Street $version" ] && [ ! -s "$err" ] ||
        fail "$args: status $status, stdout '$(cat "$out")', stderr '$(cat "$err")'"
done
for args in "--help" "-h"; do
    run $args
    [ "$status" -eq 0 ] && grep -q -- '--version' "$out" && [ ! -s "$err" ] ||
        fail "$args: status $status, stdout '$(cat "$out")', stderr '$(cat "$err")'"
done

# Refused: what was wrong, named as typed, then the usage; nothing on stdout.
while IFS='|' read -r args named; do
    run $args
    [ "$status" -eq 2 ] || fail "$args: status $status"
    [ ! -s "$out" ] || fail "$args: stdout '$(cat "$out")'"
    grep -q "^glimrow: .*$named" "$err" || fail "$args: does not name '$named': $(cat "$err")"
    grep -q '^使い方: glimrow' "$err" || fail "$args: no usage on stderr: $(cat "$err")"
done <<'CASES'
--bogus|--bogus
-bogus|-bogus
-x|-x
--bogus=1|--bogus
--version --bogus|--bogus
stray|stray
glimrow://127.0.0.1:1/ABCDEFGHJK stray|stray
glimrow://127.0.0.1:1/ABCDEFGHJK glimrow://127.0.0.1:2/ABCDEFGHJK|glimrow://127.0.0.1:2
-platform offscreen stray|stray
-style|style
CASES

# The answers come in the language the game would show: on 自動 a Japanese or a bare desktop gets Japanese,
# any other English; a kept choice and the override outrank the desktop.
settings="$(mktemp -d)"
trap 'rm -f "$out" "$err"; rm -rf "$settings"' EXIT
answer() {  # LANG LANGUAGE KEPT OVERRIDE ARGS...
    local lang="$1" language="$2" kept="$3" override="$4"
    shift 4
    mkdir -p "$settings/Mirvo"
    printf '[Settings]\nLanguage=%s\n' "$kept" >"$settings/Mirvo/Mirvo.ini"
    set +e
    env -u LC_ALL -u LC_MESSAGES LANG="$lang" LANGUAGE="$language" XDG_CONFIG_HOME="$settings" \
        GLIMROW_LANGUAGE="$override" "$program" "$@" >"$out" 2>"$err"
    status=$?
    set -e
}
while IFS='|' read -r lang language kept override args first; do
    answer "$lang" "$language" "$kept" "$override" $args
    got="$(cat "$out" "$err" | grep -m1 -E '^(使い方|Usage|glimrow:)' || true)"
    [ "$got" = "$first" ] || fail "LANG=$lang LANGUAGE=$language kept=$kept override=$override $args: '$got', not '$first'"
done <<'CASES'
fr_FR.UTF-8||auto||--help|Usage: glimrow [options] [invitation link]
de_DE.UTF-8|de:fr|auto||-h|Usage: glimrow [options] [invitation link]
ja_JP.UTF-8||auto||--help|使い方: glimrow [オプション] [招待リンク]
C||auto||--help|使い方: glimrow [オプション] [招待リンク]
POSIX||auto||--help|使い方: glimrow [オプション] [招待リンク]
en_US.UTF-8||auto||--bogus|glimrow: unknown option: --bogus
fr_FR.UTF-8||auto||stray|glimrow: stray argument: stray
fr_FR.UTF-8||ja||--bogus|glimrow: 不明なオプションです: --bogus
ja_JP.UTF-8||en||--help|Usage: glimrow [options] [invitation link]
ja_JP.UTF-8||auto|en|--help|Usage: glimrow [options] [invitation link]
fr_FR.UTF-8||auto|ja|--help|使い方: glimrow [オプション] [招待リンク]
CASES
answer fr_FR.UTF-8 "" auto "" --bogus
grep -q '^Usage: glimrow' "$err" || fail "an English refusal has no English usage: $(cat "$err")"

# Qt's options start the game as before.
# An invitation link (as the desktop passes one) starts the game too, its join window filled in.
for args in "-platform offscreen" "--platform offscreen" "-style Fusion" "-style=Fusion" "-reverse" \
    "-qwindowtitle x -widgetcount" "glimrow://127.0.0.1:1/ABCDEFGHJK" "-platform offscreen GLIMROW://[::1]:1/ABCDEFGHJK" \
    "glimrows://127.0.0.1/ABCDEFGHJK"; do
    run $args
    [ "$status" -eq 0 ] || fail "$args: status $status, stderr '$(cat "$err")'"
done
[ "$failed" -eq 0 ] && echo "command line checked"
exit "$failed"
