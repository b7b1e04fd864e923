#!/usr/bin/env bash
# Fuzzing: builds the libFuzzer targets with clang (preset "fuzz", folder build-fuzz) and runs each one for
# the given number of seconds (default 600) over a working corpus seeded from tests/fuzz/corpus/.
# A finding is written to build-fuzz/findings/<target>/; once it is fixed, keep the input under
# tests/fuzz/regressions/<target>/, where the ordinary test command replays it.
#   bash scripts/fuzz.sh [seconds] [hall_of_fame|save_slot|game_record|history|net_message ...]
source "$(dirname "$0")/common.sh"
packages+=("${test_build_packages[@]}" clang libclang-rt-14-dev)
ensure_packages
cd "$root"
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(hall_of_fame save_slot game_record history net_message)

cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
status=0
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  findings="build-fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  cp -n "tests/fuzz/corpus/$target/"* "$corpus/"
  echo "== $target: $seconds s"
  "build-fuzz/bin/${target}_fuzz" -max_total_time="$seconds" -artifact_prefix="$findings/" \
    -print_final_stats=1 "$corpus" || status=1
done
exit $status
