#!/usr/bin/env bash
# Runs the whole test suite of a build made by scripts/setup.sh.
# Usage: scripts/test.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
ctest --test-dir "$BUILD_DIR" -j"$(nproc)" --output-on-failure
