#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test the game, and
# nothing when everything is present. Sourced by run.sh and test.sh.

MARLOWGATE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-quicksand
)

# Only fuzz/run.sh needs these: clang with its libFuzzer runtime.
MARLOWGATE_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "marlowgate: need root to install packages (run as root or install sudo): $*" >&2
    return 1
  fi
}

missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$pkg"
    fi
  done
}

ensure_packages() {
  local wanted=("${MARLOWGATE_PACKAGES[@]}")
  command -v npm >/dev/null 2>&1 || wanted+=(npm)
  local missing
  missing=$(missing_packages "${wanted[@]}")
  [ -z "$missing" ] && return 0
  echo "marlowgate: installing $(echo $missing | tr '\n' ' ')"
  # shellcheck disable=SC2086
  if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing; then
    as_root apt-get update
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
  fi
}

ensure_fuzz_packages() {
  local missing
  missing=$(missing_packages "${MARLOWGATE_FUZZ_PACKAGES[@]}")
  [ -z "$missing" ] && return 0
  echo "marlowgate: installing $(echo $missing | tr '\n' ' ')"
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

ensure_art() {
  # npm ci only when the lock file is newer than what is installed.
  local marker=node_modules/.package-lock.json
  if [ ! -f node_modules/@twemoji/svg/1f354.svg ] || [ package-lock.json -nt "$marker" ]; then
    echo "marlowgate: installing the art (npm ci)"
    npm ci --no-audit --no-fund --loglevel=error
  fi
}

# configure_and_build BUILD_DIR [cmake args...]
configure_and_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir"
}
