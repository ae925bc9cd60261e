#!/usr/bin/env bash
# The program against its floor, a bare Qt window of the main window's size
# with 40 labels, a combo box and three option buttons (build/bench/suelo),
# on a private X server that this script starts and ends by its PID:
#   bash bench/suelo.sh build [PAIRS]
# Starts the two programs in turn, PAIRS times each (9 by default; the first
# of each pair alternates), and prints for each the median time from start to
# its first window mapped, the processor time from start to the end of its
# start-up work (the program's own, all five windows loaded and translated)
# and its peak memory, with the ratios; then the processor time each costs
# per second of idling, and the X benchmark (build/bench/bench_x11): a blink
# tick, a property switch with its full redraw, idling with all windows open.
# Medians and ratios within one run: absolute times drift on a shared machine.
set -u
# On the private X server that the tests use, started and ended around this script.
if [ -z "${SUELO_EN_XVFB:-}" ]; then
    SUELO_EN_XVFB=1 exec sh "$(dirname "${BASH_SOURCE[0]}")/../tests/conXvfb.sh" bash "${BASH_SOURCE[0]}" "$@"
fi
build=$(cd "${1:?usage: bench/suelo.sh BUILD [PAIRS]}" && pwd)
pares=${2:-9}
programa=$build/zendrix
suelo=$build/bench/suelo
x11=$build/bench/bench_x11
for p in "$programa" "$suelo" "$x11"; do
    [ -x "$p" ] || { echo "suelo.sh: $p is missing: build with the benchmarks first" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Settings and language files of their own: the program starts in Spanish.
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset ZENDRIX_MEDIR_ARRANQUE

# Processor time of every thread of a process so far, in nanoseconds.
cpu_ns() {
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$t" && total=$((total + ns))
    done
    echo $total
}

# Starts a program and waits, without polling, for the line it writes once
# its start-up work is done. Leaves its PID in $pid and its line in $linea.
lanzar() {
    rm -f "$tmp/canal"
    mkfifo "$tmp/canal"
    inicio=${EPOCHREALTIME/./}
    ZENDRIX_MEDIR_ARRANQUE=1 "$1" 2>"$tmp/canal" >/dev/null &
    pid=$!
    exec 3<"$tmp/canal"
    linea=""
    while IFS= read -r -u 3 l; do
        case $l in arranque:*) linea=$l; break ;; esac
    done
    [ -n "$linea" ] || { echo "suelo.sh: $1 ended before its start-up was done" >&2; exit 1; }
}

parar() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exec 3<&-
}

# One start: "mapped_ms cpu_ms peak_kib".
uno() {
    lanzar "$1"
    local hwm
    hwm=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)
    parar
    local expuesta=${linea#*expuesta_ns=}; expuesta=${expuesta%% *}
    local cpu=${linea#*cpu_us=}; cpu=${cpu%% *}
    echo "$(( (expuesta / 1000 - inicio) / 1000 )) $(( cpu / 1000 )) $hwm"
}

# The load average as the runs begin and as they end: a one-minute average
# lags behind the load that the runs meet.
carga_antes=$(cut -d' ' -f1-3 /proc/loadavg)
for n in $(seq "$pares"); do
    if [ $((n % 2)) -eq 1 ]; then orden="suelo zendrix"; else orden="zendrix suelo"; fi
    for quien in $orden; do
        if [ $quien = suelo ]; then uno "$suelo" >>"$tmp/suelo"; else uno "$programa" >>"$tmp/zendrix"; fi
    done
done

mediana() { # column of a file
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
cociente() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

carga=$(cut -d' ' -f1-3 /proc/loadavg)
echo "start-up on a private X server, median of $pares interleaved pairs (load average $carga_antes at the start, $carga at the end):"
printf '  %-32s %10s %10s %8s\n' "" "floor" "zendrix" "ratio"
for c in 1 2; do
    s=$(mediana "$tmp/suelo" $c); z=$(mediana "$tmp/zendrix" $c)
    case $c in
    1) que="first window mapped (ms)"; meta="" ;;
    2) que="CPU to end of start-up (ms)"; meta="  (goal <= 1.20)" ;;
    esac
    printf '  %-32s %10s %10s %8s%s\n' "$que" "$s" "$z" "$(cociente "$z" "$s")" "$meta"
done
s=$(mediana "$tmp/suelo" 3); z=$(mediana "$tmp/zendrix" 3)
printf '  %-32s %10s %10s %8s%s\n' "peak memory (MiB)" "$(mib "$s")" "$(mib "$z")" "$(cociente "$z" "$s")" \
    "  (goal <= 1.15)"

# Idling: the processor time over ten seconds once the first window is up.
reposo() {
    lanzar "$1"
    sleep 1
    local a b
    a=$(cpu_ns "$pid"); sleep 10; b=$(cpu_ns "$pid")
    parar
    awk -v d=$((b - a)) 'BEGIN { printf "%.2f", d / 1e6 / 10 }'
}
echo "idle, main window alone (ms of CPU per second): floor $(reposo "$suelo"), zendrix $(reposo "$programa")"

echo "on the same X server ($x11):"
"$x11" 2>&1 | sed -n 's/^QINFO *: *BenchX11::[A-Za-z]*([^)]*) *\(.*\)/  \1/p; /^FAIL/p'
