#!/usr/bin/env bash
# Installs what is missing, builds Nexorin and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target nexorin nexorin-cli
exec build/release/app/nexorin "$@"
