#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: installs the Debian packages that are missing (as root),
# then configures and builds Orbelune (Release) into build/. The game folder is build/game/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORBELUNE_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libx11-dev libsdl2-image-dev libvorbis-dev libogg-dev libpng-dev libjpeg-dev zlib1g-dev
  libfreetype-dev fonts-dejavu-core fonts-dejavu-extra libgtk-3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils clang clang-format-14 libclang-rt-14-dev
  appstream desktop-file-utils time
  dpkg-dev lintian mandoc groff-base parallel
)

install_missing_packages() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build_orbelune() {
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBELUNE_WERROR=ON "$@"
  cmake --build "$BUILD" --parallel "$(nproc)"
}

install_missing_packages
