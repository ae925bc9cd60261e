#!/bin/sh
# Runs a test program on a private X server (1280 x 1024, white root, no
# window manager) that is started for it and ended after it.
set -u
numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -wr 3>"$numero" >/dev/null 2>&1 &
servidor=$!
trap 'kill $servidor 2>/dev/null; wait $servidor 2>/dev/null; rm -f "$numero"' EXIT
for _ in $(seq 100); do
    [ -s "$numero" ] && break
    sleep 0.05
done
pantalla=$(cat "$numero")
[ -n "$pantalla" ] || { echo "conXvfb: the X server did not start"; exit 1; }
DISPLAY=":$pantalla" QT_QPA_PLATFORM=xcb "$@"
