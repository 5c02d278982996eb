#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages
ensure_art
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
exec ./build/marlowgate "$@"
