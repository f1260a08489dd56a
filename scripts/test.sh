#!/usr/bin/env bash
# Installs what is missing, builds Nexorin and runs every test:
#   1. the ordinary build and all tests (the window's tests under Qt's offscreen platform);
#   2. the Pajek reader fuzzed for a minute (libFuzzer);
#   3. a build under AddressSanitizer and UndefinedBehaviorSanitizer and all tests again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== Fuzz the Pajek reader"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DNEXORIN_FUZZ=ON -DNEXORIN_BUILD_APP=OFF -DNEXORIN_BUILD_TESTS=OFF -DNEXORIN_BUILD_BENCH=OFF
cmake --build build/fuzz -j "$jobs" --target fuzz_pajek_reader
rm -rf build/fuzz/corpus && cp -r fuzz/corpus build/fuzz/corpus
build/fuzz/fuzz/fuzz_pajek_reader -max_total_time="${NEXORIN_FUZZ_SECONDS:-60}" -max_len=4096 \
  -print_final_stats=1 build/fuzz/corpus 2>&1 | tail -n 12

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEXORIN_SANITIZE=ON \
  -DNEXORIN_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp" \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
