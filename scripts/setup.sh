#!/usr/bin/env bash
# Installs what is missing on Debian 12, then configures and builds into
# build/. Sourced by run.sh ("programa": what building and running the program
# needs, the program alone is built) and by test.sh ("pruebas": also the test
# tools, and the tests and benchmarks are built).
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
uso=${1:-programa}
paquetes=(
  build-essential cmake qt6-base-dev libgl-dev
  # print jobs go to the user's default queue through the print service's library
  libcups2-dev
  # keyboard support Qt's CMake files look for; without it configuring says
  # "Could NOT find XKB"
  libxkbcommon-dev
  # the faces the windows ask for: metric twins of Times New Roman and Arial
  # (Liberation Sans also draws the sans-serif bitmap face's captions about as
  # wide), DejaVu Sans for Verdana
  fonts-liberation fonts-dejavu-core fontconfig
)
if [ "$uso" = pruebas ]; then
  paquetes+=(
    # the X tests talk to the server directly
    libxcb1-dev
    # a private X server for the end-to-end tests, and its screenshot tools
    xvfb xauth xdotool x11-utils imagemagick
    # a private Wayland compositor (headless, with its screenshot tool) and
    # Qt's Wayland plug-in, for the windows on Wayland
    weston qt6-wayland
    # checks of the installed desktop entry and metadata, and of the package
    desktop-file-utils appstream file lintian
    # reads the program's clipboard pictures from another process
    xclip
    # the keyboard tests: a window manager gives the windows the keyboard; a
    # private accessibility bus and a reader of what screen readers are told
    openbox dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    # the printing test's own print server with a PDF queue, and a PDF reader
    cups printer-driver-cups-pdf poppler-utils
    # clang with libFuzzer and the sanitizers' runtime, for the language
    # reader's fuzzer and the sanitizer build (sanitizers.sh); llvm's symbolizer
    # names the frames of a sanitizer report
    clang libclang-rt-14-dev llvm
  )
fi

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${faltan[*]}; install them as root with: apt-get install ${faltan[*]}" >&2
      exit 1
    fi
    sudo=sudo
  fi
  echo "Installing: ${faltan[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi

pruebas=OFF
[ "$uso" = pruebas ] && pruebas=ON
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$pruebas
cmake --build "$raiz/build" -j"$(nproc)"
