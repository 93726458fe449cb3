#!/usr/bin/env bash
# Runs a command on an X server of its own, a 96 dpi screen large enough for
# the window at twice its size, and ends the server after it.
#
#   xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

command -v Xvfb >/dev/null || { echo "missing: Xvfb" >&2; exit 1; }
lavoro=$(mktemp -d)
pid_x=""
fine() {
  if [ -n "$pid_x" ]; then kill "$pid_x" 2>/dev/null || true; fi
  rm -rf "$lavoro"
}
trap fine EXIT

# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -noreset -screen 0 2560x1600x24 -dpi 96 -nolisten tcp \
  3>"$lavoro/display" 2>"$lavoro/xvfb.log" &
pid_x=$!
for _ in $(seq 100); do
  [ -s "$lavoro/display" ] && break
  sleep 0.1
done
[ -s "$lavoro/display" ] || { echo "Xvfb did not start" >&2; cat "$lavoro/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$lavoro/display")" QT_QPA_PLATFORM=xcb "$@"
