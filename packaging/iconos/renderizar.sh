#!/usr/bin/env bash
# Renders the icon's PNG sizes from zendrix.svg; run after changing the drawing
# and commit the results (needs rsvg-convert, package librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for n in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$n" -h "$n" zendrix.svg -o "zendrix-$n.png"
done
