#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the project's own sources,
# using the compile commands of a configured build (default: build/release).
# Fails when it finds no source to check: clang-tidy given no file would check
# everything in the build, generated files and tests included.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
mapfile -t files < <(bash scripts/source-files.sh --product)
if [ ${#files[@]} -eq 0 ]; then
  echo "clang-tidy: no C++ sources found under $(pwd); nothing was checked." >&2
  exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "clang-tidy: $build/compile_commands.json is missing; configure the build first (cmake --preset release)." >&2
  exit 1
fi
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${files[@]/#/$(pwd)/}" > "$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u | head -n 100
  echo "clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
  exit 1
}
echo "clang-tidy: no findings in ${#files[@]} files."
