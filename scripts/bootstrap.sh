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

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
