#!/usr/bin/env bash
# Removes what `cmake --install build --prefix PREFIX` put in PREFIX: the files
# packaging/instalados.txt lists and the program's own folders. The settings
# and the user's language files are left alone.
#   bash scripts/desinstalar.sh PREFIX
set -euo pipefail
prefijo=${1:?usage: desinstalar.sh PREFIX}
lista="$(dirname "${BASH_SOURCE[0]}")/../packaging/instalados.txt"
while IFS= read -r archivo; do
  rm -f -- "$prefijo/$archivo"
done <"$lista"
for carpeta in lib/zendrix share/doc/zendrix; do
  [ ! -d "$prefijo/$carpeta" ] || rmdir -- "$prefijo/$carpeta" 2>/dev/null \
    || echo "Kept $prefijo/$carpeta: it holds files the installation did not put there."
done
