#!/usr/bin/env bash
# Time from process start to the main window mapped on a private X server,
# over several runs: bench/arranque.sh build/zendrix [RUNS]
set -u
programa=$1; veces=${2:-10}
d=95; while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
Xvfb :$d -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
export DISPLAY=:$d
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "no X server on :$d" >&2; exit 1; }
ajustes=$(mktemp -d)
for i in $(seq "$veces"); do
  inicio=$(date +%s%N)
  XDG_CONFIG_HOME=$ajustes "$programa" >"$ajustes/salida.log" 2>&1 & apid=$!
  until xdotool search --onlyvisible --name '^Zendrix 4\.00$' >/dev/null 2>&1; do
    kill -0 $apid 2>/dev/null || { echo "the program ended before showing its window:" >&2; cat "$ajustes/salida.log" >&2; exit 1; }
    sleep 0.005
  done
  echo $(( ($(date +%s%N) - inicio) / 1000000 ))
  kill $apid; wait $apid 2>/dev/null
done | sort -n | awk '{ t[NR] = $1 } END { printf "start to window shown: median %d ms, min %d ms, max %d ms over %d runs\n", t[int((NR + 1) / 2)], t[1], t[NR], NR }'
rm -rf "$ajustes"
