#!/usr/bin/env bash
# The codec benchmark's ratios in instruction counts (callgrind), which repeat from run to run, beside
# the time ratios, which move with the load of the machine.
# Usage: bench/instructions.sh [build-dir] [--counts-only]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
BENCH="$BUILD_DIR/bench/codec_bench"
[ -x "$BENCH" ] || { echo "no $BENCH: build the benchmark first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

if [ "${2:-}" != "--counts-only" ]; then
  "$BENCH"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# case size iterations: each case counted alone (its set-up and one warm-up run are not counted).
# A fourth argument names the case's line (its heap settings come from the environment).
count() {
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/out" \
    "$BENCH" --instructions "$1" "$2" "$3" >/dev/null 2>&1
  local total
  total="$(awk '/^summary:/ {print $2; exit}' "$work/out")"
  echo "${4:-$1}/$2 $((total / $3))"
}
{
  for c in BodyCodec BodyCJSON ListReplyCodec ListReplyHand ListReplyCJSON; do
    count "$c" 100 40
    count "$c" 1000 8
    count "$c" 10000 2
    count "$c" 100000 1
  done
  # The list reads again with glibc's fast bins off: with them, a run of 100 records takes its memory
  # back from the bins the last run filled, while larger runs free a buffer of 64 KiB or more, which
  # makes glibc merge every binned chunk first; the cost per record without them is the readers' own.
  for c in ListReplyCodec ListReplyHand; do
    for n in "100 40" "1000 8" "10000 2" "100000 1"; do
      # shellcheck disable=SC2086
      GLIBC_TUNABLES=glibc.malloc.mxfast=0 count "$c" $n "$c-nofastbins"
    done
  done
  for c in WideCodec WideHand WideCJSON; do
    count "$c" 10 200
    count "$c" 30 100
    count "$c" 90 40
    count "$c" 300 10
  done
} >"$work/counts"
echo
echo "instructions per iteration:"
sed 's/^/  /' "$work/counts"
"$BENCH" --ratios instructions <"$work/counts"
