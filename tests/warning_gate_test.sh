#!/usr/bin/env bash
# The test build fails on a compiler warning however often it is run, and the play build does not: a
# one-file project with an unused variable is built by the scripts' own build functions. A gate that only
# read the build's output would pass the second test build, which has nothing left to recompile.
# Usage: warning_gate_test.sh SCRIPTS_DIR
set -euo pipefail
scripts="$1"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(WarningProbe LANGUAGES CXX)
add_compile_options(-Wall -Wextra)
add_executable(probe probe.cpp)
CMAKE
printf 'int main() {\n    int unused = 0;\n    return 0;\n}\n' >"$work/project/probe.cpp"

# Runs one of common.sh's build functions on the probe in build folder $2; its output goes to $work/log.
build() {
    (
        source "$scripts/common.sh"
        root="$work/project"
        build="$work/$2"
        "$1"
    ) >"$work/log" 2>&1
}

for run in first second; do
    if build build_for_tests test; then fail "the $run test build passed a warning: $(cat "$work/log")"; fi
    grep -q 'unused' "$work/log" || fail "the $run test build failed for another reason: $(cat "$work/log")"
done
build build_for_play play || fail "the play build stopped on a warning: $(cat "$work/log")"
grep -q 'unused' "$work/log" || fail "the play build did not show the warning: $(cat "$work/log")"

# Mended, the same test build passes.
printf 'int main() {\n    return 0;\n}\n' >"$work/project/probe.cpp"
build build_for_tests test || fail "the mended test build failed: $(cat "$work/log")"
echo "warning gate checked"
