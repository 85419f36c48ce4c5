#!/usr/bin/env bash
# Start-up of the game beside a bare Qt window: the median time from main to
# the first painted frame and the peak memory of each, over N starts
# (default 15); with hyperfine installed, also the whole process's time,
# loading and quitting included. VELTRANO_STARTUP_MARKS=1 on the game's
# command line shows where its time goes.
# Release build (build/release, or the folder named by $BUILD); offscreen,
# so it needs no display. Each start of the game keeps the data directory of
# the one before, as a player's starts do.
set -euo pipefail
cd "$(dirname "$0")/../.."
n="${1:-15}"
build="${BUILD:-build/release}"
export QT_QPA_PLATFORM=offscreen
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
measure() {
  local times=() mems=()
  for _ in $(seq "$n"); do
    out="$( { /usr/bin/time -f "rss_kb %M" "$@" 2>&1; } 2>&1 )"
    times+=("$(grep -o 'startup_ms [0-9]*' <<<"$out" | cut -d' ' -f2)")
    mems+=("$(grep -o 'rss_kb [0-9]*' <<<"$out" | cut -d' ' -f2)")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (n + 1) / 2 ))p" | tr '\n' ' '
  printf '%s\n' "${mems[@]}" | sort -n | sed -n "$(( (n + 1) / 2 ))p"
}
read -r bare_ms bare_kb < <(measure "$build/startup_bare_window")
read -r game_ms game_kb < <(measure "$build/veltrano" --quit-after-start --seed 1 --data-dir "$data")
echo "bare window: ${bare_ms} ms, ${bare_kb} KiB"
echo "game:        ${game_ms} ms, ${game_kb} KiB"
awk -v a="$game_ms" -v b="$bare_ms" -v c="$game_kb" -v d="$bare_kb" \
  'BEGIN { printf "ratio: time %.2fx, memory %.2fx\n", a / (b > 0 ? b : 1), c / d }'
if command -v hyperfine > /dev/null; then
  hyperfine -N --warmup 3 --runs "$((n * 2))" --style basic \
    "$build/startup_bare_window" "$build/veltrano --quit-after-start --seed 1 --data-dir $data"
fi
