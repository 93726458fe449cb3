# Sourced by the end-to-end scripts. attendi_finestra PID LOG waits up to
# 10 s for a mapped window titled "Ambivolta" of the process PID and sets
# finestra to its X id; if the process ends first or none maps, it prints
# the process's LOG and exits 1.
attendi_finestra() {
  local pid=$1 registro=$2
  finestra=""
  for _ in $(seq 100); do
    finestra=$(xdotool search --onlyvisible --name '^Ambivolta$' 2>/dev/null | head -n1 || true)
    [ -n "$finestra" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no window titled Ambivolta" >&2
  cat "$registro" >&2
  exit 1
}
