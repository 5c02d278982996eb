#!/usr/bin/env bash
# The amount type against the JavaScript big-number library idle games on the
# web use (break_infinity.js, from the yardstick in ../shared/bench/bigdouble-js),
# same rows, same inputs, one run: per row the C++ ops/s, the JS ops/s, their
# ratio and the goal. Exits 1 when a row misses its goal.
#
#   bench/amounts_vs_js.sh           every row (about four minutes)
#   bench/amounts_vs_js.sh --quick   short timings, a smoke test of the script only
#
# Rows run one after the other, the JS side of a row right before its C++ side,
# so a change in the machine's load hits both sides of a ratio alike. Both
# sides time alike: 0.5 s warm-up, 5 repetitions of at least 0.5 s, median.
#
# Environment:
#   MARLOWGATE_JS_BENCH   the yardstick's folder (default ../shared/bench/bigdouble-js
#                         from the repository root); `npm ci` runs there when its
#                         libraries are missing
#   MARLOWGATE_BUILD_DIR  the build folder holding bench/amounts (default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
js_dir="${MARLOWGATE_JS_BENCH:-$root/../shared/bench/bigdouble-js}"
build_dir="${MARLOWGATE_BUILD_DIR:-$root/build}"

warmup=0.5
rep=0.5
if [[ "${1:-}" == "--quick" ]]; then
  warmup=0.02
  rep=0.02
elif [[ -n "${1:-}" ]]; then
  echo "amounts_vs_js.sh: unknown option '$1' (use --quick or nothing)" >&2
  exit 2
fi

if [[ ! -f "$js_dir/bench.js" ]]; then
  echo "amounts_vs_js.sh: no bench.js in $js_dir (set MARLOWGATE_JS_BENCH)" >&2
  exit 2
fi
if [[ ! -d "$js_dir/node_modules/break_infinity.js" ]]; then
  (cd "$js_dir" && npm ci --no-audit --no-fund >&2)
fi

if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
ninja -C "$build_dir" -j8 bench/amounts >&2
cpp="$build_dir/bench/amounts"

# Nanoseconds for the yardstick, seconds for Google Benchmark.
ns() { awk -v s="$1" 'BEGIN { printf "%d", s * 1e9 }'; }

js_rows=(add_close add_far mul div pow gte toString_e25 toString_e1000 fromString_int
  fromString_e25 fromString_e1000 fromString_e1000_lc roundtrip_game roundtrip_native)
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

timing=(--benchmark_min_warmup_time="$warmup" --benchmark_min_time="$rep"
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=json)
for row in "${js_rows[@]}"; do
  echo "  $row" >&2
  WARMUP_NS="$(ns "$warmup")" REP_NS="$(ns "$rep")" \
    node "$js_dir/bench.js" --ops "$row" >"$out/$row.js.txt" 2>/dev/null
  "$cpp" --benchmark_filter="^$row/" "${timing[@]}" >"$out/$row.cpp.json" 2>/dev/null
done
echo "  the game's own rows" >&2
"$cpp" --benchmark_filter='^game_' "${timing[@]}" >"$out/game.cpp.json" 2>/dev/null

node "$root/bench/amounts_vs_js_table.js" "$out" "${js_rows[@]}"
