#!/usr/bin/env bash
# The real program on its own X server: the window "Ambivolta" maps with a
# 1005 x 585 client area centred on a 1280 x 1024 screen; a screenshot is
# saved and shows every pixel of the window tests' table (sonde.sh); a click
# on Bt shows the explanation box over the schematic, a second one hides it. Then a person's entry: a click on the "+" of E1, a click into
# the R3 box, Ctrl+A, "7" and Return. The boxes are told apart on screenshots
# taken after each step (SCREENSHOT-ingresso.png is the last one, to look at):
# a box whose text changes differs there, every other box stays the same
# pixel for pixel.
#
#   finestra.sh PROGRAM SCREENSHOT.png
set -euo pipefail

programma=$1
foto=$2
# shellcheck source-path=SCRIPTDIR source=sonde.sh
. "$(dirname "$0")/sonde.sh"
# shellcheck source-path=SCRIPTDIR source=attendi_finestra.sh
. "$(dirname "$0")/attendi_finestra.sh"
for comando in Xvfb xdotool xwininfo import convert; do
  command -v "$comando" >/dev/null || { echo "missing: $comando" >&2; exit 1; }
done

lavoro=$(mktemp -d)
pid_x=""
pid_programma=""
fine() {
  if [ -n "$pid_programma" ]; then kill "$pid_programma" 2>/dev/null || true; fi
  if [ -n "$pid_x" ]; then kill "$pid_x" 2>/dev/null || true; fi
  rm -rf "$lavoro"
}
trap fine EXIT

# Xvfb picks a free display and writes its number once it is ready; it does
# not reset between clients, whose connections would otherwise race a reset.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$lavoro/display" 2>"$lavoro/xvfb.log" &
pid_x=$!
for _ in $(seq 100); do
  [ -s "$lavoro/display" ] && break
  sleep 0.1
done
[ -s "$lavoro/display" ] || { echo "Xvfb did not start" >&2; cat "$lavoro/xvfb.log" >&2; exit 1; }
numero=$(head -n1 "$lavoro/display")
export DISPLAY=":$numero"

QT_QPA_PLATFORM=xcb "$programma" >"$lavoro/programma.log" 2>&1 &
pid_programma=$!

attendi_finestra "$pid_programma" "$lavoro/programma.log"

info=$(xwininfo -id "$finestra")
valore() { sed -n "s/^ *$1: *//p" <<<"$info"; }
stato=$(valore 'Map State')
larghezza=$(valore Width)
altezza=$(valore Height)
x=$(valore 'Absolute upper-left X')
y=$(valore 'Absolute upper-left Y')
echo "window $finestra: $stato, ${larghezza}x${altezza} at $x,$y"
[ "$stato" = IsViewable ] || { echo "window not mapped" >&2; exit 1; }
if [ "$larghezza" != 1005 ] || [ "$altezza" != 585 ]; then
  echo "client area is not 1005x585" >&2
  exit 1
fi
# Centred: (1280 - 1005) / 2 and (1024 - 585) / 2, to the pixel.
if [ "$x" -lt 137 ] || [ "$x" -gt 138 ] || [ "$y" -lt 219 ] || [ "$y" -gt 220 ]; then
  echo "window not centred" >&2
  exit 1
fi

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
# Every pixel that the widget tests check on a grab, here on the screen.
sonde_diverse "$foto" no >&2 || { echo "the window as drawn differs from the pixel table" >&2; exit 1; }

# A real click on Bt: Tx shows, white over the top wire (in its left margin,
# where no text is drawn, whatever the font).
xdotool mousemove --window "$finestra" 436 20 click 1
for _ in $(seq 50); do
  [ "$(colore 242 88)" = FFFFFF ] && break
  sleep 0.1
done
[ "$(colore 242 88)" = FFFFFF ] || { echo "Tx did not show after clicking Bt" >&2; exit 1; }
import -window "$finestra" "${foto%.png}-spiegazione.png"
sonde_diverse "${foto%.png}-spiegazione.png" yes >&2 ||
  { echo "the window with Tx shown differs from the pixel table" >&2; exit 1; }

xdotool mousemove --window "$finestra" 436 20 click 1
for _ in $(seq 50); do
  [ "$(colore 300 88)" = 000000 ] && break
  sleep 0.1
done
[ "$(colore 300 88)" = 000000 ] || { echo "Tx did not hide after the second click on Bt" >&2; exit 1; }

# The value boxes in client pixels (twips / 15): left, top, width, height.
declare -A casella=(
  [TxE1]="96 416 73 27" [TxE2]="352 416 73 27" [TxE3]="865 297 73 27"
  [TxR1]="152 272 73 27" [TxR2]="408 272 73 27" [TxR3]="728 344 73 27"
  [TxI1]="97 177 73 27" [TxI2]="353 177 73 27" [TxI3]="673 177 73 27")
# ritaglio FOTO BOX: the box cut out of a screenshot, as a file of its own.
ritaglio() {
  local l t w h
  read -r l t w h <<<"${casella[$2]}"
  convert "$1" -crop "${w}x${h}+${l}+${t}" +repage "${1%.png}-$2.png"
  echo "${1%.png}-$2.png"
}
# diversi FOTO FOTO BOX [BOX]: how many pixels differ between the box in the
# first screenshot and the box (or the second box) in the other.
diversi() {
  local n
  n=$(compare -metric AE "$(ritaglio "$1" "$3")" "$(ritaglio "$2" "${4:-$3}")" null: 2>&1) || true
  [[ $n =~ ^[0-9]+$ ]] || n="compare failed: $n"
  echo "$n"
}
# scatta NAME: a screenshot in a file of its own; prints the file's name.
scatta() {
  local file
  file=$(mktemp -p "$lavoro" --suffix=.png "$1.XXXXXX")
  import -window "$finestra" "$file"
  echo "$file"
}
# attendi PRIMA BOX NAME: a new screenshot once BOX differs from PRIMA.
attendi() {
  local ora n
  for _ in $(seq 50); do
    ora=$(scatta attesa)
    n=$(diversi "$1" "$ora" "$2")
    [[ $n =~ ^[1-9] ]] && break
    sleep 0.1
  done
  sleep 0.3  # anything else that would change has had its time
  scatta "$3"
}
# verifica STEP PRIMA DOPO "BOX ..." "BOX ...": from PRIMA to DOPO the first
# boxes differ, the others not.
verifica() {
  local b n
  for b in $4; do
    n=$(diversi "$2" "$3" "$b")
    [[ $n =~ ^[1-9] ]] || { echo "$1: $b did not change ($n)" >&2; exit 1; }
  done
  for b in $5; do
    n=$(diversi "$2" "$3" "$b")
    [ "$n" = 0 ] || { echo "$1: $b changed in $n pixels" >&2; exit 1; }
  done
}

# Mouse and keyboard at screen coordinates, as a person's: the window's place
# plus the control's centre in it.
clic() { xdotool mousemove "$((x + $1))" "$((y + $2))" click 1; }

inizio=$(scatta inizio)
# "+" of E1, BtE1p (33 x 27 at 96, 448): E1 100.1, E3 95.29, I1 2.41, I2 2.36.
clic 112 461
dopo_piu=$(attendi "$inizio" TxE1 piu)
verifica BtE1p "$inizio" "$dopo_piu" "TxE1 TxE3 TxI1 TxI2" "TxE2 TxR1 TxR2 TxR3 TxI3"
echo "BtE1p: E1 and the results changed"

# Into TxR3, everything selected, "7": the box only (its text, and the text
# cursor that the click gave it); nothing is solved.
clic 764 357
xdotool key --clearmodifiers ctrl+a 7
dopo_sette=$(attendi "$dopo_piu" TxR3 sette)
verifica "7 in TxR3" "$dopo_piu" "$dopo_sette" "TxR3" "TxE1 TxE2 TxE3 TxR1 TxR2 TxI1 TxI2 TxI3"
echo "7 in TxR3: only its box changed"

# Return solves: E3 87.54, I1 6.28, I2 6.23, I3 12.51.
xdotool key --clearmodifiers Return
dopo_invio=$(attendi "$dopo_sette" TxE3 invio)
verifica Return "$dopo_sette" "$dopo_invio" "TxE3 TxI1 TxI2 TxI3" "TxE1 TxE2 TxR1 TxR2"
verifica "from the start" "$inizio" "$dopo_invio" "TxE1 TxR3 TxE3 TxI1 TxI2 TxI3" "TxE2 TxR1 TxR2"
cp "$dopo_invio" "${foto%.png}-ingresso.png"
echo "Return in TxR3: solved; screenshot: ${foto%.png}-ingresso.png"

# TxR3 shows what the same keys leave in TxR2: two input boxes with the same
# text, neither with the focus nor under the mouse, are the same pixels.
xdotool key Tab
clic 444 285
xdotool key --clearmodifiers ctrl+a 7 Return Tab
xdotool mousemove "$((x + 20))" "$((y + 570))"
dopo_r2=$(attendi "$dopo_invio" TxR2 r2)
n=$(diversi "$dopo_r2" "$dopo_r2" TxR3 TxR2)
[ "$n" = 0 ] || { echo "TxR3 and TxR2, both typed 7, differ in $n pixels" >&2; exit 1; }
echo "TxR3 shows what 7 shows in TxR2"
echo "ok"
