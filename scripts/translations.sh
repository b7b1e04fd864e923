#!/usr/bin/env bash
# The windows' English: brings translations/glimrow_en.ts up to date with the texts of src/ui and src/app
# (a new text comes in unfinished, a text no longer in the code is marked vanished), for a translator to
# finish. With --check it changes nothing and fails when the file is not up to date, or when any
# translation in translations/ is unfinished, vanished or empty.
#   scripts/translations.sh [--check] [LUPDATE]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
lupdate="${1:-$(command -v lupdate6 || echo /usr/lib/qt6/bin/lupdate)}"
ts="$root/translations/glimrow_en.ts"

update() {
  # No line numbers in the file: a change elsewhere in a source file changes nothing in it.
  (cd "$root" && "$lupdate" -silent -locations none -source-language ja -target-language en \
    -I src src/ui src/app -ts "$1")
}

if [ "$check" -eq 0 ]; then
  update "$ts"
  exit 0
fi

failed=0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/glimrow_en.ts"
update "$work/glimrow_en.ts"
if ! cmp -s "$ts" "$work/glimrow_en.ts"; then
  echo "translations/glimrow_en.ts is not up to date with the code (run scripts/translations.sh):"
  diff -u "$ts" "$work/glimrow_en.ts" || true
  failed=1
fi
for file in "$root"/translations/*.ts; do
  if grep -nE 'type="(unfinished|vanished|obsolete)"|<translation>[[:space:]]*</translation>|<translation/>' "$file"; then
    echo "$(basename "$file"): the lines above are not finished translations"
    failed=1
  fi
done
exit "$failed"
