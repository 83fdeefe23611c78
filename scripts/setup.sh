#!/usr/bin/env bash
# Installs the Debian packages the library needs and builds it into build/ (again: idempotent).
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
shift || true
# clang and its runtimes build the fuzz targets; libtsan2 is the thread checker of the TSan build.
PACKAGES="build-essential cmake ninja-build pkg-config libcjson-dev rapidjson-dev libboost-thread-dev liblog4cxx-dev uuid-dev googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev libtsan2 python3"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
cmake --build "$BUILD_DIR" -j"$(nproc)"
