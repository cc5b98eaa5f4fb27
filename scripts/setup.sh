#!/usr/bin/env bash
# One-time machine and dependency set-up; cheap when everything is already in place.
#  1. Debian packages (cross compiler, Wine and its fonts, Xvfb, zlib for the target, tools used by tests).
#  2. Debian source packages of TinyXML and zlib (they carry Debian's security patches).
#  3. TinyXML, minizip and GoogleTest built for the Windows target into $DEPS_DIR/prefix.
# Environment: BUILD_DIR (default build), DEPS_DIR (default $BUILD_DIR/deps).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")

# fonts-wine: Wine draws the title bar's close box with its Marlett font.
packages=(g++-mingw-w64-x86-64-posix g++ wine64 fonts-wine xvfb libz-mingw-w64-dev dpkg-dev python3 python3-ezdxf
          python3-matplotlib imagemagick unzip zip cmake ninja-build googletest lz4 xauth mingw-w64-tools)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# deb-src entries for the same suites as the binary sources.
srclist=/etc/apt/sources.list.d/kerlo-deb-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  echo "setup: adding deb-src entries"
  cat > "$srclist" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  apt-get update -qq
fi

src_dir=$DEPS_DIR/src
mkdir -p "$src_dir"

. "$here/debian-source.sh"
fetch_source tinyxml 'tinyxml-*/'
fetch_source zlib 'zlib-*/'

# Build the target libraries (only when their stamp is missing).
stamp=$DEPS_DIR/prefix/.built-v1
if [ ! -f "$stamp" ]; then
  "$here/build-deps.sh" "$src_dir" "$DEPS_DIR"
  touch "$stamp"
fi
