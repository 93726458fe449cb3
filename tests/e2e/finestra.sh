#!/usr/bin/env bash
# The real program on its own X server: the window "Ambivolta" maps with a
# 1005 x 585 client area centred on a 1280 x 1024 screen; a screenshot is
# saved; a click on Bt shows the explanation box over the schematic.
#
#   finestra.sh PROGRAM SCREENSHOT.png
set -euo pipefail

programma=$1
foto=$2
for comando in Xvfb xdotool xwininfo import convert; do
  command -v "$comando" >/dev/null || { echo "missing: $comando" >&2; exit 1; }
done

lavoro=$(mktemp -d)
pid_x=""
pid_programma=""
fine() {
  [ -n "$pid_programma" ] && kill "$pid_programma" 2>/dev/null || true
  [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null || true
  rm -rf "$lavoro"
}
trap fine EXIT

# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$lavoro/display" 2>"$lavoro/xvfb.log" &
pid_x=$!
for _ in $(seq 100); do
  [ -s "$lavoro/display" ] && break
  sleep 0.1
done
[ -s "$lavoro/display" ] || { echo "Xvfb did not start" >&2; cat "$lavoro/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$lavoro/display")"

QT_QPA_PLATFORM=xcb "$programma" >"$lavoro/programma.log" 2>&1 &
pid_programma=$!

finestra=""
for _ in $(seq 100); do
  finestra=$(xdotool search --onlyvisible --name '^Ambivolta$' 2>/dev/null | head -n1 || true)
  [ -n "$finestra" ] && break
  kill -0 "$pid_programma" 2>/dev/null || break
  sleep 0.1
done
[ -n "$finestra" ] || { echo "no window titled Ambivolta" >&2; cat "$lavoro/programma.log" >&2; exit 1; }

info=$(xwininfo -id "$finestra")
valore() { sed -n "s/^ *$1: *//p" <<<"$info"; }
stato=$(valore 'Map State')
larghezza=$(valore Width)
altezza=$(valore Height)
x=$(valore 'Absolute upper-left X')
y=$(valore 'Absolute upper-left Y')
echo "window $finestra: $stato, ${larghezza}x${altezza} at $x,$y"
[ "$stato" = IsViewable ] || { echo "window not mapped" >&2; exit 1; }
[ "$larghezza" = 1005 ] && [ "$altezza" = 585 ] || { echo "client area is not 1005x585" >&2; exit 1; }
# Centred: (1280 - 1005) / 2 and (1024 - 585) / 2, to the pixel.
[ "$x" -ge 137 ] && [ "$x" -le 138 ] && [ "$y" -ge 219 ] && [ "$y" -le 220 ] ||
  { echo "window not centred" >&2; exit 1; }

colore() { import -window "$finestra" png:- | convert - -format "%[hex:p{$1,$2}]" info:; }

# The window has drawn itself: the top wire and the E3 panel.
for _ in $(seq 50); do
  [ "$(colore 300 88)" = 000000 ] && break
  sleep 0.1
done
[ "$(colore 300 88)" = 000000 ] || { echo "top wire not drawn" >&2; exit 1; }
[ "$(colore 860 320)" = FFC0C0 ] || { echo "E3 panel not pink" >&2; exit 1; }
mkdir -p "$(dirname "$foto")"
import -window "$finestra" "$foto"
echo "screenshot: $foto"

# A real click on Bt: Tx shows, white over the top wire (in its left margin,
# where no text is drawn, whatever the font).
xdotool mousemove --window "$finestra" 436 20 click 1
for _ in $(seq 50); do
  [ "$(colore 242 88)" = FFFFFF ] && break
  sleep 0.1
done
[ "$(colore 242 88)" = FFFFFF ] || { echo "Tx did not show after clicking Bt" >&2; exit 1; }
import -window "$finestra" "${foto%.png}-spiegazione.png"
echo "ok"
