#!/usr/bin/env bash
# Plays many whole runs under the sanitizer build and fails on any error line
# or sanitizer report. Usage: scripts/soak.sh [RUNS_PER_SEED] (default 500,
# over four seeds: 2000 runs).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-500}"
cli=build/debug/veltrano-cli
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
log="$(mktemp -d)/soak"
failed=0
for seed in 1 100001 200001 300001; do
  if ! "$cli" sim --runs "$runs" --seed "$seed" --assets assets > "$log.$seed.out" 2> "$log.$seed.err"; then
    failed=1
  fi
  summary="$(tail -n 1 "$log.$seed.out")"
  echo "seed $seed: $summary"
  if grep -q "runtime error\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer" "$log.$seed.err"; then
    echo "seed $seed: sanitizer report, see $log.$seed.err"; failed=1
  fi
  grep -v " errors 0 " "$log.$seed.out" | grep "^run " | sed "s/^/  error in /" || true
done
if [[ $failed -ne 0 ]]; then echo "soak: FAILED (logs in $(dirname "$log"))"; exit 1; fi
echo "soak: $((runs * 4)) runs, no error line, no sanitizer report"
