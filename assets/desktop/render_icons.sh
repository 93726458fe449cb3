#!/usr/bin/env bash
# Renders the application icon ambivolta.svg into the PNG sizes of the hicolor
# theme (ambivolta-<size>.png beside it). Run it again after editing the SVG and
# commit the PNGs with it. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
# 192 and 512 are the web app manifest's sizes for the page.
for size in 16 32 48 64 128 192 256 512; do
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "ambivolta-$size.png" ambivolta.svg
done
