#!/usr/bin/env bash
# Starts the real program on the X server that conXvfb.sh started for it, waits for the main window
# "Zendrix 4.00" to map, saves a screenshot, and checks a few of its pixels:
# the cut corner, the bright green frame and the red name of hydrogen.
#   conXvfb.sh e2e_arranque.sh PROGRAM OUT.png
set -u
programa=$1
salida=$2

ajustes=$(mktemp -d)
apid=""
fin() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null
  rm -rf "$ajustes"
}
trap fin EXIT
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X server; run me through conXvfb.sh"; exit 1; }

env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$ajustes" "$programa" >"$ajustes/salida.log" 2>&1 &
apid=$!
ventana=""
for _ in $(seq 200); do
  ventana=$(xdotool search --onlyvisible --name '^Zendrix 4\.00$' 2>/dev/null | head -n 1)
  [ -n "$ventana" ] && break
  kill -0 "$apid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$ventana" ]; then
  echo "FAIL: no window 'Zendrix 4.00' appeared"; cat "$ajustes/salida.log"; exit 1
fi
pixel() { convert "$salida" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
comprobar() { # what, x, y, expected r,g,b
  local real; real=$(pixel "$2" "$3")
  if [ "$real" = "$4" ]; then echo "PASS: $1 ($real)"; else echo "FAIL: $1 at $2,$3 is $real, not $4"; fi
}
revisar() {
  if [ "$WIDTH" = 446 ] && [ "$HEIGHT" = 276 ]; then echo "PASS: size 446x276"; else echo "FAIL: size ${WIDTH}x$HEIGHT, not 446x276"; fi
  comprobar "top left corner cut away" "$X" "$Y" 255,255,255
  comprobar "frame, outer line" "$X" $((Y + 20)) 0,255,0
  comprobar "frame, second line" $((X + 1)) $((Y + 20)) 0,192,0
  comprobar "frame, third line" $((X + 2)) $((Y + 20)) 0,128,0
  comprobar "name of hydrogen on red" $((X + 88 + 4)) $((Y + 8 + 26)) 255,0,0
  comprobar "window background" $((X + 100)) $((Y + 265)) 0,0,0
}
# A loaded machine may paint late: look again, for up to 20 seconds, before failing.
for intento in $(seq 40); do
  sleep 0.5
  import -window root "$salida" || { echo "FAIL: no screenshot"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$ventana")"
  informe=$(revisar)
  echo "$informe" | grep -q '^FAIL' || break
done
echo "window $ventana at $X,$Y size ${WIDTH}x$HEIGHT; screenshot $salida; look $intento"
echo "$informe"
fallos=$(echo "$informe" | grep -c '^FAIL')
echo "$(( $(echo "$informe" | wc -l) - fallos )) passed, $fallos failed"
[ "$fallos" -eq 0 ]
