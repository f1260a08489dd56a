#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it.
# With --fix, reformats them instead. Fails, too, when it finds no file to check.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format > /dev/null || { echo "Format check: clang-format is not installed (bash scripts/install-deps.sh installs it)." >&2; exit 1; }
mapfile -t files < <(bash scripts/source-files.sh)
if [ ${#files[@]} -eq 0 ]; then
  echo "Format check: no C++ files found under $(pwd); nothing was checked." >&2
  exit 1
fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
echo "Format check: ${#files[@]} files as clang-format writes them."
