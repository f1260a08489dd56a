#!/usr/bin/env bash
# Installs what is missing, builds Nexorin and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release --target nexorin nexorin-cli
exec build/release/app/nexorin "$@"
