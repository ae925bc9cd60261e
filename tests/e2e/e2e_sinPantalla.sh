#!/usr/bin/env bash
# The program started where it has no window to open: with no display named,
# and with an X or a Wayland display named that does not answer, it writes one
# line on standard error that names the display and the variables that choose
# one, and ends with status 1, without aborting and without a core file. A
# platform the user chooses is used as chosen, with no display at all.
#   e2e_sinPantalla.sh PROGRAM
set -u
programa=$1

carpeta=$(mktemp -d)
apid=""
fin() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null
  rm -rf "$carpeta"
}
trap fin EXIT
cd "$carpeta" || exit 1
ulimit -c unlimited 2>/dev/null # a core file, were there one, may land here
fallos=0
pasadas=0
pasa() { echo "PASS: $1"; pasadas=$((pasadas + 1)); }
falla() { echo "FAIL: $1"; fallos=$((fallos + 1)); }

# An X display number no server listens on.
numero=4000
while [ -e "/tmp/.X11-unix/X$numero" ]; do numero=$((numero + 1)); done

# What, then the words the line must hold, then --, then the environment.
sinPantalla() {
  local que=$1; shift
  local palabras=()
  while [ "$1" != -- ]; do palabras+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$carpeta/cfg" XDG_RUNTIME_DIR="$carpeta" "$@" \
    "$programa" >"$carpeta/salida" 2>"$carpeta/errores"
  local estado=$?
  cat "$carpeta/errores"
  [ "$estado" -eq 1 ] && pasa "$que: status 1" || falla "$que: status $estado, not 1"
  local lineas; lineas=$(wc -l <"$carpeta/errores")
  [ "$lineas" -eq 1 ] && pasa "$que: one line on standard error" || falla "$que: $lineas lines on standard error"
  for palabra in "${palabras[@]}"; do
    grep -qF -- "$palabra" "$carpeta/errores" && pasa "$que: names $palabra" || falla "$que: does not name $palabra"
  done
  ls "$carpeta" | grep -q '^core' && falla "$que: a core file" || pasa "$que: no core file"
}

sinPantalla "no display" DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM --
sinPantalla "an X display that does not answer" ":$numero" DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM -- DISPLAY=":$numero"
sinPantalla "a Wayland display that does not answer" zendrix-ninguno WAYLAND_DISPLAY DISPLAY QT_QPA_PLATFORM -- \
  WAYLAND_DISPLAY=zendrix-ninguno

# The user's choice, with no display: the windows open off screen, and the
# program runs until it is ended.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$carpeta/cfg" \
  "$programa" -platform offscreen >"$carpeta/salida" 2>"$carpeta/errores" &
apid=$!
sleep 3
if kill -0 "$apid" 2>/dev/null; then pasa "-platform offscreen: runs"; else
  falla "-platform offscreen: ended"; cat "$carpeta/errores"
fi

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
