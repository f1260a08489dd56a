#!/usr/bin/env bash
# Installs what is missing, builds Nexorin and runs every test and check:
#   1. the format check (clang-format);
#   2. the release build with warnings as errors, and all tests (the window's tests under Qt's
#      offscreen platform);
#   3. clang-tidy over the project's own sources;
#   4. the Debian package, built and checked;
#   5. the Pajek reader fuzzed for a minute (libFuzzer);
#   6. a build under AddressSanitizer and UndefinedBehaviorSanitizer and all tests again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Format"
bash scripts/check-format.sh

echo "== Build and test"
cmake --preset release -DNEXORIN_WERROR=ON
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== clang-tidy"
bash scripts/tidy.sh build/release

echo "== Debian package"
(cd build/release && cpack -G DEB > /dev/null)
bash scripts/check-package.sh build/release/nexorin_*_amd64.deb

echo "== Fuzz the Pajek reader"
cmake --preset fuzz -DNEXORIN_WERROR=ON
cmake --build --preset fuzz -j "$jobs"
rm -rf build/fuzz/corpus && cp -r fuzz/corpus build/fuzz/corpus
build/fuzz/fuzz/fuzz_pajek_reader -max_total_time="${NEXORIN_FUZZ_SECONDS:-60}" -max_len=4096 \
  -print_final_stats=1 build/fuzz/corpus 2>&1 | tail -n 12

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize -DNEXORIN_WERROR=ON
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
