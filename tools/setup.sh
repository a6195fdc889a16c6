#!/usr/bin/env bash
# Installs every Debian package the build, the app and the tests need.
# Idempotent: quiet and quick when everything is already there.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # window, input, web view
  libgtk-4-dev libwebkitgtk-6.0-dev
  # 2D, text, artwork, codecs
  libcairo2-dev libpango1.0-dev libfontconfig-dev libharfbuzz-dev
  librsvg2-dev libpugixml-dev libpng-dev libjpeg62-turbo-dev libgdk-pixbuf-2.0-dev
  # 3D
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libgbm1 libglm-dev
  libtinygltf-dev libstb-dev
  # data, network, time, sound
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  # the social stand-in server of the tests
  libsoup-3.0-dev
  libhowardhinnant-date-dev libsdl2-dev libsdl2-mixer-dev
  # headless display for GUI tests
  xvfb xauth dbus dbus-x11 at-spi2-core
  # fonts: Japanese UI font and three Latin display fonts for the text tools
  fonts-noto-cjk fonts-lobster fonts-comfortaa fonts-bebas-neue fonts-dejavu-core
  fonts-linuxlibertine
  fontconfig
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${#missing[@]} packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
