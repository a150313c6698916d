#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Does nothing when all of them are already present; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libglm-dev libstb-dev
  fonts-ipafont-gothic fonts-dejavu-core fontconfig libfontconfig-dev
  libbullet-dev librecast-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcurl4-openssl-dev
  libqqwing-dev libspdlog-dev libfmt-dev libcli11-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtinygltf-dev xdg-user-dirs
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
