#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

packages=(
  g++ cmake make ninja-build pkg-config ccache lld
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6-dev qt6-charts-dev libqt6opengl6-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  libjemalloc-dev
  libxxhash-dev
  fonts-noto-cjk xvfb xauth
)
# `--lint` adds the tools of `make lint`, which nothing else needs.
if [[ "${1:-}" == "--lint" ]]; then
  packages+=(clang-format clang-tidy)
fi
# The picture, sound and font generators list their own tools.
for extra in "$here"/art/DEPS "$here"/audio/DEPS "$here"/fonts/DEPS; do
  [[ -f "$extra" ]] && mapfile -t -O "${#packages[@]}" packages < <(grep -v '^\s*#' "$extra" | grep -v '^\s*$')
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: every package is already installed."
  exit 0
fi

sudo=""
if [[ "$(id -u)" -ne 0 ]]; then
  sudo="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done."
