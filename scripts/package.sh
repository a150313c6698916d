#!/usr/bin/env bash
# Builds the game's Debian package (Release, in build-package/) and checks what it ships with
# desktop-file-validate, appstreamcli and lintian; installs the packaging tools it needs.
# Then: sudo apt install ./build-package/larkmoor_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

# Packaging tools, needed here only (CI builds and tests without them).
tools=(help2man lintian desktop-file-utils appstream dpkg-dev file xz-utils)
missing=()
for p in "${tools[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's hardening flags (stack protector, fortified calls, read-only relocations, bind now),
# without the debug information that stripping removes anyway.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
no_debug() { sed -e 's/\(^\| \)-g\( \|$\)/ /g'; }
cflags="$(dpkg-buildflags --get CFLAGS | no_debug) $(dpkg-buildflags --get CPPFLAGS)"
cxxflags="$(dpkg-buildflags --get CXXFLAGS | no_debug) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

build_dir="$root/build-package"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLARKMOOR_PACKAGE=ON \
      -DLARKMOOR_BENCHMARKS=OFF -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build_dir"
rm -f "$build_dir"/larkmoor_*.deb
(cd "$build_dir" && cpack -G DEB)
deb=$(ls "$build_dir"/larkmoor_*.deb)

# Check what the package holds, as a player's machine would get it.
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
echo "== desktop-file-validate"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
echo "== appstreamcli validate"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
echo "== lintian"
lintian --fail-on error "$deb"
echo "Package: $deb"
echo "Install it with: sudo apt install $deb"
