#!/usr/bin/env bash
# Lists the project's own C++ files, one path a line, relative to the top of the
# tree and sorted, without git: a release tarball or a copy has no .git.
#   source-files.sh            every .cpp and .h of the project
#   source-files.sh --product  the .cpp files of the programs and libraries only
# Build trees and the fuzzing corpus are not sources.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--product" ]; then
  folders=(network generators stats algorithms drawing app wmf cli python)
  patterns=(-name '*.cpp')
else
  folders=(network generators stats algorithms drawing app wmf cli python tests bench fuzz)
  patterns=(-name '*.cpp' -o -name '*.h')
fi
existing=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && existing+=("$folder")
done
[ ${#existing[@]} -gt 0 ] || exit 0
find "${existing[@]}" -path fuzz/corpus -prune -o -type f \( "${patterns[@]}" \) -print | LC_ALL=C sort
