#!/bin/sh
# Runs a test program with a print server of its own: a cupsd started for it
# on a private socket, with PDF queues of the cups-pdf driver, one of which is
# the program's default printer (LPDEST) and nobody else's:
#   ZENDRIX_COLA          A4, printable to its edges (the driver's default)
#   ZENDRIX_COLA_CARTA    Letter, printable 18 points in at the sides and 36
#                         at the top and bottom (the driver's description
#                         with another default size and printable area)
#   ZENDRIX_COLA_A3       A3, printable to its edges
#   ZENDRIX_COLA_RECHAZA  A4, refusing every job
# The machine's queues, its print server and its default printer are not
# touched. The PDFs land in the printing user's ~/PDF, named after the job's
# title and number; the program finds that folder in ZENDRIX_PDF and the
# server's PID in ZENDRIX_CUPSD (to stop it as a server that hangs). The
# server is ended by its PID. Needs root (the PDF backend runs as root);
# otherwise the test is skipped.
set -u
if [ "$(id -u)" -ne 0 ]; then
    echo "conCups: the PDF queue needs a print server run by root; skipped"
    exit 77
fi
for orden in cupsd lpadmin lpstat pdftotext; do
    command -v "$orden" >/dev/null 2>&1 || { echo "conCups: $orden is missing (scripts/setup.sh installs it)"; exit 1; }
done
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] || { echo "conCups: the cups-pdf driver is missing"; exit 1; }

carpeta=$(mktemp -d /tmp/zendrix-cups.XXXXXX)
servidor=""
terminar() {
    # A server the test left stopped takes the signal once it goes on.
    [ -n "$servidor" ] && kill -CONT "$servidor" 2>/dev/null && kill "$servidor" 2>/dev/null && wait "$servidor" 2>/dev/null
    servidor=""
    rm -rf "$carpeta"
}
trap terminar EXIT
# The filters run as the print user: they must reach the folder and write
# their temporary files.
chmod 755 "$carpeta"
mkdir -p "$carpeta/cola" "$carpeta/cache" "$carpeta/estado" "$carpeta/registro" "$carpeta/casa"
mkdir -m 1777 "$carpeta/tmp"
enchufe="$carpeta/cups.sock"
cat >"$carpeta/cupsd.conf" <<FIN
Listen $enchufe
LogLevel warn
WebInterface No
Browsing Off
<Location />
  Order allow,deny
  Allow all
</Location>
FIN
cat >"$carpeta/cups-files.conf" <<FIN
ServerRoot $carpeta
RequestRoot $carpeta/cola
CacheDir $carpeta/cache
StateDir $carpeta/estado
TempDir $carpeta/tmp
AccessLog $carpeta/registro/access_log
ErrorLog $carpeta/registro/error_log
PageLog $carpeta/registro/page_log
FIN
# Job numbers, and so the PDF names, differ from one run to the next, also
# between runs at the same time.
printf 'NextJobId %s\n' "$(( $(od -An -N3 -tu4 /dev/urandom) + 100000 ))" >"$carpeta/cache/job.cache"

cupsd -f -c "$carpeta/cupsd.conf" -s "$carpeta/cups-files.conf" &
servidor=$!
export CUPS_SERVER="$enchufe"
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$servidor" 2>/dev/null || break
    sleep 0.05
done
lpstat -r 2>/dev/null | grep -q "is running" || { echo "conCups: the print server did not start"; cat "$carpeta/registro/error_log" 2>/dev/null; exit 1; }

# The driver's description with Letter as its default size and a printable
# area smaller than the sheet.
sed -e 's/^\*DefaultPageSize: .*/*DefaultPageSize: Letter/' \
    -e 's/^\*DefaultPageRegion: .*/*DefaultPageRegion: Letter/' \
    -e 's/^\*DefaultImageableArea: .*/*DefaultImageableArea: Letter/' \
    -e 's/^\*DefaultPaperDimension: .*/*DefaultPaperDimension: Letter/' \
    -e 's|^\*ImageableArea Letter/\([^:]*\): .*|*ImageableArea Letter/\1: "18 36 594 756"|' \
    /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$carpeta/carta.ppd"
grep -q '^\*ImageableArea Letter/.*"18 36 594 756"' "$carpeta/carta.ppd" ||
    { echo "conCups: the Letter description could not be made"; exit 1; }

cola=ZendrixPrueba
anadir() {
    nombre=$1
    shift
    lpadmin -p "$nombre" -v cups-pdf:/ -E -o pdftops-renderer-default=pdftocairo "$@" 2>/dev/null ||
        { echo "conCups: the PDF queue $nombre could not be added"; exit 1; }
}
anadir "$cola" -m "$ppd"
anadir ZendrixCarta -P "$carpeta/carta.ppd"
anadir ZendrixA3 -m "$ppd" -o PageSize=A3
anadir ZendrixRechaza -m "$ppd"
cupsreject ZendrixRechaza || { echo "conCups: the refusing queue still takes jobs"; exit 1; }

casa=$(getent passwd "$(id -un)" | cut -d: -f6)
# A home of its own keeps the user's own printer choices out of the test.
unset PRINTER
HOME="$carpeta/casa" LPDEST="$cola" ZENDRIX_COLA="$cola" ZENDRIX_COLA_CARTA=ZendrixCarta ZENDRIX_COLA_A3=ZendrixA3 \
    ZENDRIX_COLA_RECHAZA=ZendrixRechaza ZENDRIX_PDF="$casa/PDF" ZENDRIX_CUPSD="$servidor" "$@"
resultado=$?
[ $resultado -eq 0 ] || { echo "conCups: print server log:"; cat "$carpeta/registro/error_log" 2>/dev/null; }
exit $resultado
