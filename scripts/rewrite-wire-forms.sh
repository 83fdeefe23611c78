#!/usr/bin/env bash
# Rewrites tests/core/RecordWireForms.txt from the records as they are now, after a deliberate change
# of a root key, key, key order, write condition or read rule. Read the diff it shows key by key.
# Usage: scripts/rewrite-wire-forms.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
cmake --build "$BUILD_DIR" --target test_core
SERVICEBRIDGE_REWRITE_WIRE_FORMS=1 "$BUILD_DIR/tests/test_core" --gtest_filter='RecordWireForms.*' >/dev/null
git --no-pager diff --stat -- tests/core/RecordWireForms.txt
