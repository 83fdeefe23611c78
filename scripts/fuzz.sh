#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed time, side by side, each in a temporary folder of its
# own with seeds made from the tests. Prints each target's executions, executions per second and coverage;
# fails when any target stops on a crash, a broken property, a leak, a time-out or running out of memory.
# Usage: scripts/fuzz.sh [seconds per target, default 30] [build-dir, default build-fuzz]
# The fuzz build: scripts/setup.sh build-fuzz -DSERVICEBRIDGE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ ...
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-30}"
BUILD_DIR="${2:-build-fuzz}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/servicebridge-fuzz.XXXXXX")"
python3 scripts/fuzz-seeds.py "$WORK/seeds"

targets=()
for exe in "$BUILD_DIR"/fuzz/*Fuzz; do
  [ -x "$exe" ] && targets+=("$exe")
done
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz target in $BUILD_DIR/fuzz" >&2
  exit 1
fi

pids=()
for exe in "${targets[@]}"; do
  name="$(basename "$exe")"
  exe="$(cd "$(dirname "$exe")" && pwd)/$name"
  mkdir -p "$WORK/$name/corpus"
  [ -d "$WORK/seeds/$name" ] && cp -r "$WORK/seeds/$name/." "$WORK/$name/corpus/"
  dict=()
  [ "$name" = RecordFuzz ] && dict=(-dict="$WORK/seeds/records.dict")
  # Run inside its own folder, so that nothing lands outside it; the library never opens a socket.
  (cd "$WORK/$name" && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    exec "$exe" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2560 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$WORK/$name/" "${dict[@]}" corpus >log 2>&1) &
  pids+=("$!")
done

failed=0
printf '%-18s %12s %10s %8s %8s %8s %8s\n' target executions exec/s cov ft corpus rss-MB
for i in "${!targets[@]}"; do
  name="$(basename "${targets[$i]}")"
  status=0
  wait "${pids[$i]}" || status=$?
  log="$WORK/$name/log"
  done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  rss="$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)"
  cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")"
  ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")"
  corp="$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$done_line")"
  printf '%-18s %12s %10s %8s %8s %8s %8s\n' "$name" "${runs:--}" "${speed:--}" "${cov:--}" "${ft:--}" "${corp:--}" "${rss:--}"
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "---- $name stopped with status $status; its log ends:" >&2
    tail -n 60 "$log" >&2
    ls "$WORK/$name"/crash-* "$WORK/$name"/leak-* "$WORK/$name"/timeout-* "$WORK/$name"/oom-* 2>/dev/null >&2 || true
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "fuzzing found a fault; inputs and logs are kept in $WORK" >&2
  exit 1
fi
rm -rf "$WORK"
echo "fuzzing: ${#targets[@]} targets, ${SECONDS_EACH} s each, no fault"
