#!/bin/sh
# Runs a test program with a private Wayland compositor: Debian's weston on
# its headless back end (1280 x 1024, white background, no panel, its
# screenshot protocol open), listening on a socket in a private runtime
# folder, started for the program and ended after it by its PID. The
# program gets XDG_RUNTIME_DIR and WAYLAND_DISPLAY and no QT_QPA_PLATFORM:
# it chooses its platform as a user's program does. DISPLAY stays as it is
# (set when this runs inside conXvfb.sh).
set -u
carpeta=$(mktemp -d)
chmod 700 "$carpeta"
compositor=""
terminar() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    compositor=""
}
trap 'terminar; rm -rf "$carpeta"' EXIT
cat >"$carpeta/weston.ini" <<'FIN'
[core]
idle-time=0

[shell]
background-color=0xffffffff
panel-position=none
FIN
socket=zendrix-prueba
XDG_RUNTIME_DIR="$carpeta" weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket="$socket" --config="$carpeta/weston.ini" --debug >"$carpeta/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 200); do
    [ -S "$carpeta/$socket" ] && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.05
done
[ -S "$carpeta/$socket" ] || { echo "conWeston: the compositor did not start"; cat "$carpeta/weston.log"; exit 1; }
XDG_RUNTIME_DIR="$carpeta" WAYLAND_DISPLAY="$socket" env -u QT_QPA_PLATFORM "$@"
