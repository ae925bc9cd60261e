#!/usr/bin/env bash
# Installs what is missing, builds the program, the tests and the benchmarks,
# checks that every include of src/ runs down the layers (capas.sh), and runs
# every test (window tests on the offscreen platform; the end-to-end
# tests start their own X server). Then runs the language reader's fuzzer for
# a minute, and builds the program and the tests once more with the
# sanitizers and runs every test again (sanitizers.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" pruebas
bash "$raiz/scripts/capas.sh"
cd "$raiz/build"
ctest --output-on-failure --timeout 300
normal=$SECONDS
bash "$raiz/fuzz/ejecutar.sh" 60
fuzzer=$SECONDS
bash "$raiz/scripts/sanitizers.sh"
echo "Set-up, build and tests: $normal s; fuzzer: $((fuzzer - normal)) s; with the sanitizers: $((SECONDS - fuzzer)) s."
