#!/usr/bin/env bash
# Installs the Debian 12 packages Nexorin needs to build, run and test.
# Only packages that are missing are installed; safe to run repeatedly.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  clang libclang-rt-14-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core fontconfig
  libwmf-bin fonts-urw-base35 xvfb xauth
  qt6-svg-dev libgsl-dev poppler-utils imagemagick libmagickcore-6.q16-6-extra
  libarchive-dev libexpat1-dev libigraph-dev
  clang-format clang-tidy help2man dpkg-dev file lintian desktop-file-utils appstream
  pybind11-dev python3-dev python3-numpy python3-pytest python3-distributed
  python3-igraph python3-networkx python3-matplotlib
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
