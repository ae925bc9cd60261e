#!/usr/bin/env bash
# The layer check (scripts/capas.sh) passes on the program's sources and
# fails, naming what is wrong, on three small trees that each break one rule:
# an include from a higher layer, one from the folder beside, a circle.
#   tests/core/tst_capas.sh SCRIPT SRC FIXTURES
set -u
guion=$1 src=$2 fijas=$3
fallos=0

# caso NAME TREE EXPECTED_STATUS TEXT...: the check's status, and each text in its output.
caso() {
    local nombre=$1 arbol=$2 esperado=$3
    shift 3
    local salida estado
    salida=$(bash "$guion" "$arbol" 2>&1)
    estado=$?
    if [ "$estado" -ne "$esperado" ]; then
        echo "FAIL $nombre: status $estado, expected $esperado"
        echo "$salida"
        fallos=$((fallos + 1))
        return
    fi
    for texto in "$@"; do
        if ! grep -qF -- "$texto" <<<"$salida"; then
            echo "FAIL $nombre: the output does not name \"$texto\""
            echo "$salida"
            fallos=$((fallos + 1))
            return
        fi
    done
    echo "PASS $nombre"
}

caso "the program's sources" "$src" 0 "no circle"
caso "an upward include" "$fijas/arriba" 1 'language/Texto.h: includes "windows/Ventana.h"'
caso "the folder beside" "$fijas/lado" 1 'printing/Impresion.h: includes "copy/Copia.h"'
caso "a circle of two files" "$fijas/circulo" 1 "include circles" "shell/A" "shell/B"
[ "$fallos" -eq 0 ]
