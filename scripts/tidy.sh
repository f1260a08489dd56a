#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the project's own sources,
# using the compile commands of a configured build (default: build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
mapfile -t files < <(git ls-files '*.cpp' | grep -E '^(network|generators|stats|algorithms|app|wmf|cli)/')
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${files[@]/#/$(pwd)/}" > "$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u | head -n 100
  echo "clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
  exit 1
}
echo "clang-tidy: no findings in ${#files[@]} files."
