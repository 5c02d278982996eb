#!/usr/bin/env bash
# Runs each fuzz target for MINUTES (default 1) on one core each, side by
# side and niced, in a clang build with libFuzzer, ASan and UBSan
# (build-fuzz/), starting from the committed corpus; new inputs go to
# build-fuzz/corpus/<target>, findings to build-fuzz/findings/<target>, each
# run's output to build-fuzz/<target>.log (its last lines are printed).
# Installs clang-14 and its libFuzzer runtime when missing; the normal build
# does not need them.
#   fuzz/run.sh 30
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

minutes=${1:-1}
if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz/run.sh: MINUTES must be a whole number of at least 1, not '$minutes'" >&2
  exit 2
fi
ensure_packages
ensure_fuzz_packages

dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMARLOWGATE_FUZZ=ON -DMARLOWGATE_BUILD_TESTS=OFF -DMARLOWGATE_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
fi
cmake --build "$dir" --target fuzz_save_reader fuzz_amount_text -- -j8

seconds=$((minutes * 60))
for target in save_reader amount_text; do
  mkdir -p "$dir/corpus/$target" "$dir/findings/$target"
  echo "fuzz: $target for $minutes minute(s), output in $dir/$target.log"
  nice "$dir/fuzz/fuzz_$target" "$dir/corpus/$target" "fuzz/corpus/$target" \
    -dict="fuzz/$target.dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -max_len=65536 -artifact_prefix="$dir/findings/$target/" -print_final_stats=1 \
    >"$dir/$target.log" 2>&1 &
done
status=0
wait -n || status=1
wait -n || status=1
for target in save_reader amount_text; do
  echo "== $target"
  grep -E "^#[0-9]+ +DONE|^stat::|ERROR|SUMMARY" "$dir/$target.log" | tail -8
done
exit $status
