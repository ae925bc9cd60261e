#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, only what is
# missing, then configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
paquetes=(
  build-essential cmake qt6-base-dev libgl-dev
  # print jobs go to the user's default queue through the print service's library
  libcups2-dev
  # the X tests talk to the server directly
  libxcb1-dev
  # the faces the windows ask for: metric twins of Times New Roman and Arial, a plain sans
  fonts-liberation fonts-dejavu-core fontconfig
  # a private X server for the end-to-end test, and its screenshot tools
  xvfb xauth xdotool x11-utils imagemagick
  # reads the program's clipboard pictures from another process
  xclip
  # the printing test's own print server with a PDF queue, and a PDF reader
  cups printer-driver-cups-pdf poppler-utils
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${faltan[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi

cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$raiz/build" -j"$(nproc)"
