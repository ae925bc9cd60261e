#!/usr/bin/env bash
# The layer check: fails, naming the file and the include, when a file of
# src/ includes from a higher layer or from a folder beside its own that it
# must not see, and when files include each other in a circle.
#   bash scripts/capas.sh [SRC]      (SRC: src/ of this checkout by default)
# The layers, bottom to top; each folder sees its own and the ones below.
# printing, copy and export stand side by side and see nothing of each other; the
# program's main.cpp, at the top of src/, sees everything. A file and its
# header count as one piece for the circles: foo.cpp including bar.h and
# bar.cpp including foo.h is a circle of foo and bar.
set -u
src=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../src}" && pwd)
capas="language catalogue pages shell printing copy export windows"

rango() {
    case $1 in
    language) echo 1 ;; catalogue) echo 2 ;; pages) echo 3 ;; shell) echo 4 ;;
    printing | copy | export) echo 5 ;; windows) echo 6 ;; *) echo 0 ;;
    esac
}

fallos=0
aristas=$(mktemp)
trap 'rm -f "$aristas"' EXIT

# The piece a file is: its folder and its name without the extension.
pieza() { local f=${1%.*}; echo "${f#"$src"/}"; }

while IFS= read -r -d '' archivo; do
    relativo=${archivo#"$src"/}
    carpeta=${relativo%%/*}
    [ "$carpeta" = "$relativo" ] && carpeta=.
    propio=$(rango "$carpeta")
    while IFS= read -r linea; do
        incluido=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$linea")
        if [[ $incluido == */* ]]; then
            destino=${incluido%%/*}
            ruta=$src/$incluido
        else
            destino=$carpeta
            ruta=$(dirname "$archivo")/$incluido
        fi
        [ -f "$ruta" ] || continue # generated headers (Configuracion.h)
        echo "$(pieza "$archivo") $(pieza "$ruta")" >>"$aristas"
        [ "$destino" = "$carpeta" ] && continue
        if [ "$carpeta" = . ]; then
            continue
        elif [ "$(rango "$destino")" -eq 0 ]; then
            echo "$relativo: includes \"$incluido\" from $destino/, which is no layer"
        elif [ "$(rango "$destino")" -ge "$propio" ]; then
            echo "$relativo: includes \"$incluido\": $destino/ is not below $carpeta/"
        else
            continue
        fi
        fallos=$((fallos + 1))
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$archivo")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# tsort names every piece of a circle it meets on standard error.
if ! circulos=$(tsort <"$aristas" 2>&1 >/dev/null); [ -n "$circulos" ]; then
    echo "include circles (tsort):"
    echo "$circulos"
    fallos=$((fallos + 1))
fi

if [ "$fallos" -gt 0 ]; then
    echo "capas.sh: the layers are broken ($capas, bottom to top)"
    exit 1
fi
echo "capas.sh: every include runs downwards, no circle"
