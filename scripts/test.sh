#!/usr/bin/env bash
# Installs what is missing, builds Nexorin and runs every test and check:
#   1. the format check (clang-format);
#   2. the release build with warnings as errors, and all tests (the window's tests under Qt's
#      offscreen platform, the Python module's under pytest);
#   3. clang-tidy over the project's own sources;
#   4. the Debian packages (nexorin and python3-nexorin), built and checked;
#   5. the five network file readers fuzzed for a minute, all at once (libFuzzer);
#   6. a build under AddressSanitizer and UndefinedBehaviorSanitizer and all tests again (but the
#      Python module's: Debian's Python cannot load a module built with the sanitizers).
# Every tool a stage needs is looked for before the first stage starts, so a missing one
# stops the run at once, by name, instead of half an hour later.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

declare -A needs=(
  [format]="clang-format"
  [build and test]="cmake ninja g++ ctest wmf2svg wmf2gd convert pdftoppm /usr/bin/python3"
  [clang-tidy]="run-clang-tidy clang-tidy"
  [package]="cpack dpkg-deb dpkg-architecture lintian desktop-file-validate appstreamcli file zcat cmp"
  [fuzzing]="clang++"
)
missing=()
for stage in "${!needs[@]}"; do
  for tool in ${needs[$stage]}; do
    command -v "$tool" > /dev/null || missing+=("$tool (for $stage)")
  done
done
if [ ${#missing[@]} -gt 0 ]; then
  printf 'scripts/test.sh: missing tools, nothing was run:\n' >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "scripts/install-deps.sh should have installed them; add their packages there." >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
timings=()
stage_start=$SECONDS
stage_name=""
stage() {
  if [ -n "$stage_name" ]; then timings+=("$(printf '%-58s %5d s' "$stage_name" $((SECONDS - stage_start)))"); fi
  stage_name=$1
  stage_start=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}

stage "Format"
bash scripts/check-format.sh

stage "Build and test"
cmake --preset release -DNEXORIN_WERROR=ON
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

stage "clang-tidy"
bash scripts/tidy.sh build/release

stage "Debian package"
(cd build/release && cpack -G DEB > /dev/null)
bash scripts/check-package.sh build/release/nexorin_*_amd64.deb build/release/python3-nexorin_*_amd64.deb

stage "Fuzz the network file readers"
cmake --preset fuzz -DNEXORIN_WERROR=ON
cmake --build --preset fuzz -j "$jobs"
# The five readers at once, each for the whole time, each on its own corpus.
fuzz_pids=()
fuzz_names=()
for target in pajek:corpus edge_list:corpus-edge-list matrix_market:corpus-matrix-market graphml:corpus-graphml \
              gml:corpus-gml; do
  reader=${target%%:*}
  corpus=${target#*:}
  rm -rf "build/fuzz/$corpus" && cp -r "fuzz/$corpus" "build/fuzz/$corpus"
  build/fuzz/fuzz/fuzz_${reader}_reader -max_total_time="${NEXORIN_FUZZ_SECONDS:-60}" -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/${reader}-" "build/fuzz/$corpus" > "build/fuzz/$reader.log" 2>&1 &
  fuzz_pids+=($!)
  fuzz_names+=("$reader")
done
fuzz_failed=0
for i in "${!fuzz_pids[@]}"; do
  if wait "${fuzz_pids[$i]}"; then
    echo "-- ${fuzz_names[$i]} reader: $(grep -m1 'stat::number_of_executed_units' "build/fuzz/${fuzz_names[$i]}.log")"
  else
    echo "-- ${fuzz_names[$i]} reader failed:"
    tail -n 40 "build/fuzz/${fuzz_names[$i]}.log"
    fuzz_failed=1
  fi
done
[ "$fuzz_failed" -eq 0 ]

stage "Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize -DNEXORIN_WERROR=ON
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

stage ""
echo "== Every stage passed"
printf '%s\n' "${timings[@]}"
