#!/bin/bash
# Runs a command with an accessibility bus of its own, as a desktop session
# gives one to screen readers: a private session bus (dbus-run-session), the
# accessibility bus launcher and the registry, started here and ended by their
# PIDs afterwards. Programs the command starts find the bus through the
# session bus; they must not be given AT_SPI_BUS_ADDRESS (Qt then never
# registers its objects). QT_LINUX_ACCESSIBILITY_ALWAYS_ON has Qt answer
# without a screen reader running.
set -u
if [ -z "${CON_ATSPI_SESION:-}" ]; then
    CON_ATSPI_SESION=1 exec dbus-run-session -- bash "$0" "$@"
fi
lanzador_bin=/usr/libexec/at-spi-bus-launcher
registro_bin=/usr/libexec/at-spi2-registryd
for orden in dbus-send "$lanzador_bin" "$registro_bin"; do
    command -v "$orden" >/dev/null 2>&1 || { echo "conAtspi: $orden is missing (scripts/setup.sh installs it)"; exit 1; }
done

carpeta=$(mktemp -d /tmp/zendrix-atspi.XXXXXX)
chmod 700 "$carpeta"
lanzador="" bus="" registro=""
terminar() {
    # The accessibility bus before its launcher, which then reaps it.
    for pid in $registro $bus $lanzador; do
        kill "$pid" 2>/dev/null
    done
    for pid in $registro $lanzador; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$carpeta"
}
trap terminar EXIT

export XDG_RUNTIME_DIR="$carpeta"
"$lanzador_bin" --launch-immediately --a11y=1 --screen-reader=0 </dev/null >"$carpeta/lanzador.log" 2>&1 &
lanzador=$!
# Asked before the launcher holds its name, the session bus would start
# another launcher of its own.
for _ in $(seq 100); do
    dbus-send --session --print-reply=literal --reply-timeout=2000 --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
done
direccion=""
for _ in $(seq 100); do
    direccion=$(dbus-send --session --print-reply=literal --reply-timeout=2000 --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' \n')
    [ -n "$direccion" ] && break
    sleep 0.1
done
[ -n "$direccion" ] || { echo "conAtspi: the accessibility bus did not start"; cat "$carpeta/lanzador.log"; exit 1; }
bus=$(cat /proc/"$lanzador"/task/*/children 2>/dev/null)

AT_SPI_BUS_ADDRESS="$direccion" "$registro_bin" </dev/null >"$carpeta/registro.log" 2>&1 &
registro=$!
for _ in $(seq 100); do
    dbus-send --bus="$direccion" --print-reply=literal --reply-timeout=2000 --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null |
        grep -q true && break
    sleep 0.1
done

env -u AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
