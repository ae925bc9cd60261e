#!/bin/sh
# Runs a test program on a private X server (1280 x 1024, white root, no
# window manager) that is started for it and ended after it. With
# CON_OPENBOX=1 a window manager (openbox) runs on it too, as on a desktop:
# windows then take the keyboard focus and show tooltips.
set -u
numero=$(mktemp)
registro=$(mktemp)
servidor=""
gestor=""
terminar() {
    [ -n "$gestor" ] && kill "$gestor" 2>/dev/null && wait "$gestor" 2>/dev/null
    gestor=""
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
if [ "${CON_OPENBOX:-}" = 1 ]; then
    DISPLAY=":$pantalla" openbox --sm-disable >"$registro" 2>&1 &
    gestor=$!
    # openbox has taken the screen when it owns the window manager selection.
    for _ in $(seq 100); do
        DISPLAY=":$pantalla" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$gestor" 2>/dev/null || { echo "conXvfb: openbox did not start"; cat "$registro"; exit 1; }
        sleep 0.05
    done
fi
DISPLAY=":$pantalla" QT_QPA_PLATFORM=xcb "$@"
