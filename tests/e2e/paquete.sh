#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder and
# checks it: the files under /usr that instalados.txt lists and nothing else,
# the runtime dependencies, and no lintian error when lintian is installed.
#   paquete.sh BUILD_DIR TESTS_DIR
set -u
construido=$1
pruebas=$2

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
fallos=0
pasa() { echo "PASS: $1"; }
falla() { echo "FAIL: $1"; fallos=$((fallos + 1)); }

cpack -G DEB --config "$construido/CPackConfig.cmake" -B "$temporal" >"$temporal/cpack.log" 2>&1 \
  || { cat "$temporal/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
paquetes=("$temporal"/zendrix_*.deb)
[ -f "${paquetes[0]}" ] || { cat "$temporal/cpack.log"; echo "FAIL: no zendrix_*.deb"; exit 1; }
deb=${paquetes[0]}
echo "package $(basename "$deb")"

# Every entry but folders, without "./" and without a link's target.
real=$(dpkg-deb -c "$deb" | grep -v '^d' | sed -E 's|^([^ ]+ +){5}\./||; s| -> .*$||' | LC_ALL=C sort)
lista=$(sed 's|^|usr/|' "$pruebas/../../packaging/instalados.txt" | LC_ALL=C sort)
if [ "$real" = "$lista" ]; then pasa "dpkg-deb -c lists the installed tree under /usr"; else
  falla "package contents differ (< package, > expected)"; diff <(echo "$real") <(echo "$lista")
fi
dpkg-deb -c "$deb" | grep ' \./usr/bin/zendrix -> \.\./lib/zendrix/zendrix$' >/dev/null \
  && pasa "usr/bin/zendrix links to the program" || falla "usr/bin/zendrix is not a link to the program"

depende=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depende"
for paquete in libqt6core6 libqt6gui6 libqt6widgets6 libcups2 qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
  echo "$depende" | grep -Eq "(^|[ ,|])$paquete( |,|$)" && pasa "depends on $paquete" || falla "no dependency on $paquete"
done

recomienda=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recomienda"
echo "$recomienda" | grep -Eq "(^|[ ,|])qt6-wayland( |,|$)" && pasa "recommends qt6-wayland" \
  || falla "does not recommend qt6-wayland"

if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$temporal/lintian.log" 2>&1
  cat "$temporal/lintian.log"
  if grep -q '^E: ' "$temporal/lintian.log"; then falla "lintian reports errors"; else pasa "no lintian error"; fi
else
  echo "SKIP: lintian is not installed"
fi

echo "$fallos failed"
[ "$fallos" -eq 0 ]
