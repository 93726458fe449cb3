#!/usr/bin/env bash
# The desktop entry's action "grande", as a desktop starts it: its Exec line
# run word by word with the program found on PATH. On the 96 dpi X server of
# xvfb.sh it maps the window "Ambivolta" at 1.5 times its size, a client area
# of 1508 x 878 pixels (1005 x 585 at 1.5, rounded up).
#
#   xvfb.sh bash finestra_grande.sh DESKTOP_FILE PROGRAM [SCREENSHOT.png]
set -euo pipefail

voce=$1
programma=$2
foto=${3:-}
# shellcheck source-path=SCRIPTDIR source=attendi_finestra.sh
. "$(dirname "$0")/attendi_finestra.sh"
for comando in xdotool xwininfo; do
  command -v "$comando" >/dev/null || { echo "missing: $comando" >&2; exit 1; }
done

# The Exec key of the group [Desktop Action grande]; it has no field codes
# and no quoting, so its words are split on blanks.
exec_azione=$(awk '/^\[/ { dentro = ($0 == "[Desktop Action grande]"); next }
                   dentro && /^Exec=/ { print substr($0, 6); exit }' "$voce")
[ -n "$exec_azione" ] || { echo "no Exec in [Desktop Action grande] of $voce" >&2; exit 1; }
read -r -a parole <<<"$exec_azione"
echo "action: $exec_azione"

registro=$(mktemp)
pid_programma=""
fine() {
  if [ -n "$pid_programma" ]; then kill "$pid_programma" 2>/dev/null || true; fi
  rm -f "$registro"
}
trap fine EXIT

# The program's own name on PATH, as once installed; no scale factor of ours.
unset QT_SCALE_FACTOR
PATH="$(dirname "$programma"):$PATH" "${parole[@]}" >"$registro" 2>&1 &
pid_programma=$!

attendi_finestra "$pid_programma" "$registro"

info=$(xwininfo -id "$finestra")
larghezza=$(sed -n 's/^ *Width: *//p' <<<"$info")
altezza=$(sed -n 's/^ *Height: *//p' <<<"$info")
echo "window $finestra: ${larghezza}x${altezza}"
if [ "$larghezza" != 1508 ] || [ "$altezza" != 878 ]; then
  echo "client area is ${larghezza}x${altezza}, not 1508x878" >&2
  exit 1
fi

if [ -n "$foto" ]; then
  command -v import >/dev/null || { echo "missing: import" >&2; exit 1; }
  # Once the window has drawn itself: the top wire, 2 pixels at 88 times 1.5.
  for _ in $(seq 50); do
    [ "$(import -window "$finestra" png:- | convert - -format '%[hex:p{450,132}]' info:)" = 000000 ] && break
    sleep 0.1
  done
  mkdir -p "$(dirname "$foto")"
  import -window "$finestra" "$foto"
  echo "screenshot: $foto"
fi
echo "ok"
