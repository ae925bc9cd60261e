#!/usr/bin/env bash
# Installs the build into a temporary prefix whose path holds a blank, checks
# the installed tree, the desktop entry and the AppStream metadata, then starts
# the installed program through PREFIX/bin/zendrix on the X server that
# conXvfb.sh started: its window shows, and its language window lists the
# shipped files and one from the user's folder, each of which loads. Last,
# scripts/desinstalar.sh leaves no file behind.
#   conXvfb.sh e2e_instalacion.sh BUILD_DIR TESTS_DIR OUT.png
set -u
construido=$1
pruebas=$2
salida=$3

temporal=$(mktemp -d)
prefijo="$temporal/pre fijo"
apid=""
fin() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null
  rm -rf "$temporal"
}
trap fin EXIT
fallos=0
pasa() { echo "PASS: $1"; }
falla() { echo "FAIL: $1"; fallos=$((fallos + 1)); }
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X server; run me through conXvfb.sh"; exit 1; }

cmake --install "$construido" --prefix "$prefijo" >"$temporal/instalar.log" 2>&1 \
  || { cat "$temporal/instalar.log"; echo "FAIL: cmake --install"; exit 1; }

# The tree: every file and link that instalados.txt lists, nothing else.
id=example.zendrix.Zendrix
real=$(cd "$prefijo" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
lista=$(LC_ALL=C sort "$pruebas/../../packaging/instalados.txt")
if [ "$real" = "$lista" ]; then pasa "installed tree"; else
  falla "installed tree differs (< installed, > expected)"; diff <(echo "$real") <(echo "$lista")
fi
if [ -L "$prefijo/bin/zendrix" ] && [ "$(readlink -f "$prefijo/bin/zendrix")" = "$(readlink -f "$prefijo/lib/zendrix/zendrix")" ] \
  && [ -x "$prefijo/lib/zendrix/zendrix" ]; then pasa "bin/zendrix links to the program"; else falla "bin/zendrix"; fi
for lado in 16 24 32 48 64 128 256; do
  [ "$(identify -format '%wx%h' "$prefijo/share/icons/hicolor/${lado}x$lado/apps/$id.png")" = "${lado}x$lado" ] \
    || falla "icon ${lado}x$lado has another size"
done
desktop-file-validate "$prefijo/share/applications/$id.desktop" && pasa "desktop-file-validate" || falla "desktop-file-validate"
appstreamcli validate --no-net "$prefijo/share/metainfo/$id.metainfo.xml" && pasa "appstreamcli validate" \
  || falla "appstreamcli validate"

# The installed program shows its window.
"$pruebas/e2e_arranque.sh" "$prefijo/bin/zendrix" "$salida" >"$temporal/arranque.log" 2>&1 \
  && pasa "the installed program shows its window" \
  || { cat "$temporal/arranque.log"; falla "the installed program shows its window"; }

# Its language window lists the shipped files and one of the user's folder,
# sorted by name; a click on each and a click on the load button store its
# name as the language to load at start.
mkdir -p "$temporal/ajustes" "$temporal/datos/Zendrix"
printf '[LANGUAGE]\r\nLanguageName=Usuario\r\n[STRINGS]\r\n24=USUARIO\r\n' >"$temporal/datos/Zendrix/ZXUsuario.lng"
env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$temporal/ajustes" XDG_DATA_HOME="$temporal/datos" \
  "$prefijo/bin/zendrix" >"$temporal/programa.log" 2>&1 &
apid=$!
ventanas() { xdotool search --onlyvisible --pid "$apid" 2>/dev/null; }
esperar() { # a command, tried for up to 20 seconds
  for _ in $(seq 100); do "$@" && return 0; sleep 0.2; done
  return 1
}
geometria() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
clic() { xdotool mousemove "$1" "$2" click 1; }
unaVentana() { [ "$(ventanas | wc -l)" -ge 1 ]; }
dosVentanas() { [ "$(ventanas | wc -l)" -ge 2 ]; }
esperar unaVentana || { cat "$temporal/programa.log"; falla "no window"; exit 1; }
principal=$(ventanas | head -n 1)
geometria "$principal"
pintada() { # the name of hydrogen on red, as e2e_arranque.sh looks for it
  import -window root -crop 1x1+$((X + 92))+$((Y + 34)) -depth 8 txt:- 2>/dev/null | grep -q '#FF0000'
}
esperar pintada || falla "the main window was not painted"
# The task bar shows the program's icon, and finds the desktop entry by the
# window's class.
xprop -id "$principal" _NET_WM_ICON | grep 'Icon (48 x 48)' >/dev/null \
  && pasa "the main window carries the icon" || falla "the main window carries no 48x48 icon"
clase=$(grep '^StartupWMClass=' "$prefijo/share/applications/$id.desktop" | cut -d= -f2)
xprop -id "$principal" WM_CLASS | grep ", \"$clase\"\$" >/dev/null \
  && pasa "window class $clase as the desktop entry says" || falla "window class is not \"$clase\""
# The main window's "CARGAR IDIOMA / LOAD LANGUAGE" at 2640, 3705 twips.
clic $((X + 308)) $((Y + 255))
esperar dosVentanas || { falla "the language window did not open"; exit 1; }
idiomas=$(ventanas | grep -vx "$principal" | head -n 1)
geometria "$idiomas"
# The file list at 120, 510 twips, below its frame. It opens on the language
# in use; a click at the top of the list selects the first row, and the
# height of its highlight is the height of a row.
arriba=$((Y + 34 + 1))
clic $((X + 40)) $((arriba + 3))
sleep 0.5
import -window root "$salida.idiomas.png"
# The highlight of a list with focus is shaded: any colour but the white of
# the list is highlight.
alto=$(convert "$salida.idiomas.png" -crop 1x60+$((X + 140))+$arriba -depth 8 txt:- \
  | awk 'NR > 1 { print ($3 == "#FFFFFF" ? "fondo" : "resalte") }' | uniq -c \
  | awk 'NR == 1 && $1 < 4 { next } { print $1; exit }')
echo "language window $idiomas at $X,$Y size ${WIDTH}x$HEIGHT; list rows $alto pixels high"
[ "${alto:-0}" -ge 8 ] || { falla "no selected row in the language list"; exit 1; }
elegido() { grep -q "^Idioma=$1\$" "$temporal/ajustes/Zendrix/Zendrix.conf" 2>/dev/null; }
# The rows as the list sorts them, by name without regard to case: the
# installed files and the user's.
filas=$({ ls "$prefijo/lib/zendrix" | grep -i '^ZX.*\.lng$'; echo ZXUsuario.lng; } | LC_ALL=C sort -f)
fila=0
while IFS= read -r archivo <&3; do
  clic $((X + 40)) $((arriba + alto * fila + alto / 2))
  # The load button "CARGAR IDIOMA / LOAD LANGUAGE" at 765, 3435 twips.
  clic $((X + 175)) $((Y + 237))
  if esperar elegido "$archivo"; then pasa "row $((fila + 1)) is $archivo and loads"; else
    falla "row $((fila + 1)) is not $archivo, or did not load"; cat "$temporal/ajustes/Zendrix/Zendrix.conf"
  fi
  fila=$((fila + 1))
done 3<<<"$filas"

kill "$apid" && wait "$apid" 2>/dev/null
apid=""
bash "$pruebas/../../scripts/desinstalar.sh" "$prefijo"
quedan=$(find "$prefijo" ! -type d)
[ -z "$quedan" ] && [ ! -e "$prefijo/lib/zendrix" ] && pasa "uninstalled, nothing left" \
  || { falla "uninstalling left files behind"; echo "$quedan"; }

echo "$fallos failed"
[ "$fallos" -eq 0 ]
