#!/usr/bin/env bash
# Installs the Debian packages haulstrike builds against. Idempotent: when every
# package is present it only checks and returns.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libbullet-dev libfmt-dev libcli11-dev
  libsdl2-dev libimgui-dev libepoxy-dev libstb-dev
  libtinygltf-dev libfreetype-dev fonts-dejavu-core librecast-dev
  python3 xvfb xauth clang libclang-rt-14-dev
)

install_debian_packages() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "bootstrap: installing ${missing[*]}"
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The glTF validator that checks the committed models, from the npm registry,
# into build/tools (never committed). Without node the models test is skipped.
install_gltf_validator() {
  local tools=build/tools
  [ -f "$tools/node_modules/gltf-validator/package.json" ] && return 0
  command -v npm >/dev/null || return 0
  echo "bootstrap: installing the npm package gltf-validator into $tools"
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-save --no-audit --no-fund gltf-validator >/dev/null ||
    echo "bootstrap: gltf-validator could not be installed; the models validator test will be skipped"
}

cd "$(dirname "$0")/.."
install_debian_packages
install_gltf_validator
