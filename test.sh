#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   ./test.sh             the normal build in build/
#   ./test.sh --sanitize  an ASan + UBSan build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh

dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "${1:-}" in
  "") ;;
  --sanitize)
    dir=build-sanitize
    args=(-DCMAKE_BUILD_TYPE=Debug -DMARLOWGATE_SANITIZE=ON -DMARLOWGATE_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  *)
    echo "test.sh: unknown option '$1' (use --sanitize or nothing)" >&2
    exit 2
    ;;
esac

ensure_packages
ensure_art
configure_and_build "$dir" "${args[@]}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
