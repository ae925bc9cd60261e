#!/bin/sh
# Runs a test program on a private X server (1280 x 1024, white root, no
# window manager) that is started for it and ended after it.
set -u
numero=$(mktemp)
registro=$(mktemp)
servidor=""
terminar() {
    [ -n "$servidor" ] && kill "$servidor" 2>/dev/null && wait "$servidor" 2>/dev/null
    servidor=""
}
trap 'terminar; rm -f "$numero" "$registro"' EXIT
# The server does not reset when its last client leaves: a program that
# connects while the server resets (after a short-lived xdotool, say) is
# turned away. A server that has given its display number and still does
# not take clients is ended and another started, a few times.
pantalla=""
for _ in 1 2 3 4 5; do
    : >"$numero"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -wr 3>"$numero" >"$registro" 2>&1 &
    servidor=$!
    for _ in $(seq 200); do
        [ -s "$numero" ] && break
        kill -0 "$servidor" 2>/dev/null || break
        sleep 0.05
    done
    pantalla=$(cat "$numero")
    [ -n "$pantalla" ] && DISPLAY=":$pantalla" xdpyinfo >/dev/null 2>&1 && break
    echo "conXvfb: the X server on display :$pantalla does not answer; starting another"
    cat "$registro"
    terminar
    pantalla=""
done
[ -n "$pantalla" ] || { echo "conXvfb: the X server did not start"; exit 1; }
DISPLAY=":$pantalla" QT_QPA_PLATFORM=xcb "$@"
