#!/usr/bin/env bash
# Installs what is missing, builds the program, the tests and the benchmarks,
# and runs every test (window tests on the offscreen platform; the end-to-end
# tests start their own X server).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" pruebas
cd "$raiz/build"
ctest --output-on-failure --timeout 300
bash "$raiz/fuzz/ejecutar.sh" 60
