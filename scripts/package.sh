#!/usr/bin/env bash
# Builds the Debian package nexorin_<version>_amd64.deb from the release build and
# checks its contents and metadata. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release -DNEXORIN_AUTHOR="${NEXORIN_AUTHOR:-the Nexorin developers}" > /dev/null
cmake --build --preset release -j "$(nproc)"
(cd build/release && cpack -G DEB > /dev/null)
version=$(sed -n 's/^project(Nexorin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=$(pwd)/build/release/nexorin_${version}_amd64.deb
test -f "$deb" || { echo "missing $deb" >&2; exit 1; }
bash scripts/check-package.sh "$deb"
echo "$deb"
