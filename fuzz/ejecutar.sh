#!/usr/bin/env bash
# Builds the language reader's fuzzer with clang into build-fuzz/ and runs it
# for a bounded time, seeded with the language files that ship and the small
# fixtures in fuzz/semillas, with the format's dictionary. Exits non-zero on
# any crash, leak, timeout or out-of-memory; what broke it is kept in
# build-fuzz/hallazgos/.
#   bash fuzz/ejecutar.sh [SECONDS]   (60 by default)
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
segundos=${1:-60}
build=$raiz/build-fuzz

cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBUILD_TESTING=OFF -DZENDRIX_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_archivoIdioma -j"$(nproc)"

corpus=$build/corpus
mkdir -p "$corpus" "$build/hallazgos"
cp "$raiz"/lang/*.lng "$corpus/"
# Each input is written to a file and read back: a folder in memory where there is one.
tmp=$(mktemp -d -p "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )")
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp "$build/fuzz/fuzz_archivoIdioma" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=1024 \
  -dict="$raiz/fuzz/idioma.dict" -artifact_prefix="$build/hallazgos/" -print_final_stats=1 \
  "$corpus" "$raiz/fuzz/semillas"
