#!/usr/bin/env bash
# The real program on a real desktop: its own X server, the openbox window
# manager and a D-Bus session with the accessibility bus. desktop.py then
# drives the window with real mouse and key events (xdotool) and reads it
# back through AT-SPI, as a screen reader would. A screenshot of the whole
# screen is saved at the end, whether the checks passed or not. CHECKS names
# another script of this folder to run in place of desktop.py, such as
# modifiche.py.
#
#   desktop.sh PROGRAM SCREENSHOT.png [CHECKS]
#
# Every service is started here and stopped on exit: the script runs in a
# session and process group of its own, which the exit trap empties. Every
# wait is a polling loop with a deadline, the checks run under `timeout`,
# and so does the whole run.
set -euo pipefail

if [ "${1-}" != --sessione ]; then
  [ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 PROGRAM SCREENSHOT.png [CHECKS]" >&2; exit 2; }
  for comando in Xvfb openbox xdotool xwininfo xprop import dbus-run-session dbus-send \
                 setsid timeout pgrep /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$comando" >/dev/null || { echo "missing: $comando" >&2; exit 1; }
  done
  /usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi" >&2; exit 1; }
  # A session bus of our own, and under it a process group of our own.
  exec timeout --kill-after=10 170 \
    dbus-run-session -- setsid --wait bash "$0" --sessione "$@"
fi
shift

programma=$1
foto=$2
verifiche=${3:-desktop.py}
qui=$(cd "$(dirname "$0")" && pwd)

# Value texts are written with the decimal separator of the locale: the
# one given (C.UTF-8 unless told), which desktop.py expects too.
export LC_ALL=${LC_ALL:-C.UTF-8}
export LANG=$LC_ALL
export AMBIVOLTA_FOTO_SUGGERIMENTO=${foto%.png}-suggerimento.png

lavoro=$(mktemp -d)
# Keep the window manager, Qt and the accessibility bus away from the
# user's own settings and runtime files.
export HOME=$lavoro XDG_CONFIG_HOME=$lavoro/config XDG_CACHE_HOME=$lavoro/cache
export XDG_DATA_HOME=$lavoro/data XDG_RUNTIME_DIR=$lavoro/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fine() {
  local esito=$?
  trap '' TERM INT HUP
  if [ -n "${DISPLAY-}" ]; then
    mkdir -p "$(dirname "$foto")"
    timeout 20 import -window root "$foto" 2>/dev/null && echo "screenshot: $foto" ||
      echo "no screenshot" >&2
  fi
  if [ "$esito" -ne 0 ]; then
    for log in "$lavoro"/*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
  fi
  # Everything started here shares this process group; the shell itself
  # ignores the signal now.
  kill -TERM -- -$$ 2>/dev/null || true
  for _ in $(seq 50); do
    pgrep -g $$ >"$lavoro/gruppo" || true
    grep -qvx $$ "$lavoro/gruppo" || break
    sleep 0.1
  done
  grep -vx $$ "$lavoro/gruppo" | xargs -r kill -KILL 2>/dev/null || true
  rm -rf "$lavoro"
  exit "$esito"
}
trap fine EXIT
trap 'exit 143' TERM INT HUP

# Stopped from outside, the bus session ends first: then stop here too.
(
  while kill -0 "$PPID" 2>/dev/null; do sleep 0.5; done
  kill -TERM -- -$$
) &

# attendi SECONDS DESCRIPTION COMMAND...: polls COMMAND until it succeeds.
attendi() {
  local secondi=$1 cosa=$2
  shift 2
  local fino=$((SECONDS + secondi))
  until "$@" >/dev/null 2>"$lavoro/attesa.err"; do
    if [ "$SECONDS" -ge "$fino" ]; then
      echo "timed out waiting for $cosa" >&2
      cat "$lavoro/attesa.err" >&2
      return 1
    fi
    sleep 0.05
  done
}

# Xvfb, at 96 dots per inch, picks a free display and writes its number
# once it is ready. It must not reset when its last client leaves, as the
# short-lived first clients do: a client that connects during a reset can
# be refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$lavoro/display" \
  >"$lavoro/xvfb.log" 2>&1 &
attendi 20 "Xvfb" test -s "$lavoro/display"
DISPLAY=":$(head -n1 "$lavoro/display")"
export DISPLAY

# The server answers before openbox and the program connect.
attendi 20 "the X server to answer" xprop -root
openbox >"$lavoro/openbox.log" 2>&1 &
attendi 20 "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

# The accessibility bus, before the program looks for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$lavoro/atspi.log" 2>&1 &
# Asks the bus who owns the name, so as not to have it activate another one.
a11y_pronto() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
attendi 20 "the accessibility bus" a11y_pronto

QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$programma" >"$lavoro/programma.log" 2>&1 &
pid_programma=$!

timeout --foreground --kill-after=5 120 /usr/bin/python3 "$qui/$verifiche" "$pid_programma"
