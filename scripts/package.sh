#!/usr/bin/env bash
# Builds the Debian packages nexorin_<version>_amd64.deb and
# python3-nexorin_<version>_amd64.deb from the release build and checks their
# contents and metadata. Prints the packages' paths last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release -DNEXORIN_AUTHOR="${NEXORIN_AUTHOR:-the Nexorin developers}" > /dev/null
cmake --build --preset release -j "$(nproc)"
(cd build/release && cpack -G DEB > /dev/null)
version=$(sed -n 's/^project(Nexorin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=$(pwd)/build/release/nexorin_${version}_amd64.deb
python_deb=$(pwd)/build/release/python3-nexorin_${version}_amd64.deb
for package in "$deb" "$python_deb"; do
  test -f "$package" || { echo "missing $package" >&2; exit 1; }
done
bash scripts/check-package.sh "$deb" "$python_deb"
echo "$deb"
echo "$python_deb"
