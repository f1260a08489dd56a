#!/usr/bin/env bash
# The checks that take a list of the project's files fail, naming why, when the
# list is empty (a tree without sources), instead of passing having checked nothing.
set -euo pipefail
top=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir "$tree/scripts"
cp "$top/scripts/check-format.sh" "$top/scripts/tidy.sh" "$top/scripts/source-files.sh" "$tree/scripts/"

expect_failure() {
  local expected=$1
  shift
  local output status=0
  output=$("$@" 2>&1) || status=$?
  if [ "$status" -eq 0 ]; then
    echo "FAIL: '$*' passed in an empty tree: $output"
    exit 1
  fi
  if ! grep -qF "$expected" <<< "$output"; then
    echo "FAIL: '$*' did not say \"$expected\": $output"
    exit 1
  fi
  echo "ok: $* -> $output"
}

expect_failure "no C++ files found" bash "$tree/scripts/check-format.sh"
expect_failure "no C++ sources found" bash "$tree/scripts/tidy.sh"
# The real tree has files to check.
test "$(bash "$top/scripts/source-files.sh" | wc -l)" -gt 0
test "$(bash "$top/scripts/source-files.sh" --product | wc -l)" -gt 0
