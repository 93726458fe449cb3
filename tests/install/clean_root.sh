#!/usr/bin/env bash
# clean_root.sh default|dark CPACK BUILD_DIR VERSION CACHE_DIR OUT_DIR PROBE [--sanitized]
#
# The Debian package as a new user of a minimal Debian of the host's own
# release (12 or 13) gets it. CPack builds the .deb; mmdebstrap makes a minimal
# root of that release (--variant=apt) from the host's own Debian mirror, kept
# as a tarball in CACHE_DIR with the downloaded packages, so that later runs
# only unpack it; apt installs the .deb in a fresh copy of that root. Then the installed program runs in the root, on an X
# server of the host whose socket is bound into the root:
#
#   default  the desktop's default theme. The screenshot shows every pixel of
#            the window tests' table (tests/window/sonde.tsv), with Tx hidden
#            and shown; through AT-SPI, Bt carries its caption and Tx lays
#            out its 22 lines unwrapped and whole; the toolkit's default font
#            (of Bt and Tx) is a proportional face that the package brings,
#            the face that fontconfig's sans-serif gives in the root; the
#            desktop entry's Exec lines resolve to the installed program; and
#            apt purge leaves no file of the package behind.
#   dark     Qt's GTK platform theme installed, the program started under
#            GTK's Adwaita:dark: the same pixels, Tx hidden and shown.
#
# Screenshots go to OUT_DIR: clean-root[-dark][-explanation].png.
#
# Skips (77) where the machine cannot do it: not root, no namespaces, a host
# that is not Debian, no Debian mirror reachable, a sanitizer build.
#
# Nothing of the host changes: every apt and dpkg command runs in the root
# (the package's state on the host is compared before and after); the root is entered
# only in mount and process namespaces of its own, so its mounts and every
# process started in it end with the namespace, on any exit; the X server and
# the buses run in a network namespace of their own. Every wait has a
# deadline of 20 s.
set -euo pipefail

qui=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$qui/checks.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/sonde.sh
. "$qui/../e2e/sonde.sh"
# shellcheck source-path=SCRIPTDIR source=../../scripts/radice.sh
. "$qui/../../scripts/radice.sh"

SCADENZA=20

salta() {
  echo "SKIP: $*"
  exit 77
}

# passo TEXT: TEXT after the seconds since the start of the run.
passo() { echo "[$(printf '%4d' $(($(date +%s) - T0))) s] $*"; }

# attendi DESCRIPTION COMMAND...: polls COMMAND until it succeeds, for at
# most SCADENZA seconds.
attendi() {
  local cosa=$1
  shift
  local fino=$((SECONDS + SCADENZA))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$fino" ]; then
      echo "timed out after ${SCADENZA} s waiting for $cosa" >&2
      return 1
    fi
    sleep 0.1
  done
}

# nel_radice COMMAND...: COMMAND in the root, with a clean environment, as
# root of the root.
nel_radice() {
  timeout 900 chroot "$RADICE" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# ---------------------------------------------------------------------------
# Inside the namespaces of the installation: host network, mounts of its own.
fase_installa() {
  mount -t proc proc "$RADICE/proc"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$RADICE/dev/pts"
  radice_nomi "$RADICE"
  mount --bind "$ARCHIVI" "$RADICE/var/cache/apt/archives"
  mount --bind "$LAVORO/pacchetto" "$RADICE/mnt"
  mount -o remount,bind,ro "$RADICE/mnt"

  local log=$LAVORO/apt.log
  nel_radice apt-get update -q >"$log" 2>&1 || { tail -n 30 "$log"; fail "apt-get update in the root"; }
  passo "apt-get update in the root"
  # What a user types, with the package file; unsafe-io only spares the
  # throwaway root the disk flushes.
  nel_radice apt-get install -y -q -o Dpkg::Options::=--force-unsafe-io "/mnt/$PACCHETTO" \
    >>"$log" 2>&1 || { tail -n 30 "$log"; fail "apt install of $PACCHETTO in the root"; }
  passo "apt install ./$PACCHETTO: $(grep -c '^Setting up ' "$log") packages set up"
  if [ "$MODO" = dark ]; then
    # Qt's GTK platform theme; GTK itself brings Adwaita and its dark variant.
    nel_radice apt-get install -y -q -o Dpkg::Options::=--force-unsafe-io qt6-gtk-platformtheme \
      >>"$log" 2>&1 || { tail -n 30 "$log"; fail "apt install qt6-gtk-platformtheme in the root"; }
    passo "qt6-gtk-platformtheme in the root"
  fi
  # Drops, from the shared download cache, packages that the mirror no longer has.
  nel_radice apt-get autoclean -q >>"$log" 2>&1 || true
}

# ---------------------------------------------------------------------------
# Inside the namespaces of the run: no network, mounts of its own.

# NEL_PROGRAMMA COMMAND...: COMMAND in the root, in the session of the run,
# with the desktop's theme of this mode (set once the session is up).
NEL_PROGRAMMA=()
nel_programma() { "${NEL_PROGRAMMA[@]}" "$@"; }

a11y_pronto() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

errori=()
errore() {
  echo "FAIL: $*" >&2
  errori+=("$*")
}

# scatta_sonde FILE yes|no: screenshots of the window until every pixel of the
# table for Tx shown (yes) or hidden (no) is there, at most SCADENZA seconds;
# the last one stays in FILE.
scatta_sonde() {
  local foto=$1 stato=$2 fino=$((SECONDS + SCADENZA))
  while :; do
    if import -window "$FINESTRA" "$foto" 2>/dev/null && sonde_diverse "$foto" "$stato" >/dev/null; then
      return 0
    fi
    [ "$SECONDS" -lt "$fino" ] || break
    sleep 0.2
  done
  errore "$(basename "$foto"), Tx $( [ "$stato" = yes ] && echo shown || echo hidden ), after ${SCADENZA} s:"$'\n'"$(sonde_diverse "$foto" "$stato")"
}

# avvia PROGRAM: starts the program in the root and waits for its window.
avvia() {
  "${NEL_PROGRAMMA[@]}" "$1" >"$LAVORO/programma.log" 2>&1 &
  PID_PROGRAMMA=$!
  cerca() { FINESTRA=$(xdotool search --onlyvisible --pid "$PID_PROGRAMMA" --name '^Ambivolta$' | head -n 1) && [ -n "$FINESTRA" ]; }
  attendi "the window Ambivolta" cerca || { cat "$LAVORO/programma.log" >&2; fail "no window"; }
  passo "window $FINESTRA of $1 in the root"
}

ferma() {
  kill -TERM "$PID_PROGRAMMA" 2>/dev/null || true
  attendi "the program to end" sh -c "! kill -0 $PID_PROGRAMMA" || kill -KILL "$PID_PROGRAMMA"
  wait "$PID_PROGRAMMA" 2>/dev/null || true
}

# sonda: the toolkit probe in the root; sets FONT_BT, FONT_TX ("family, pitch")
# and PALETTE ("window-text window").
sonda() {
  local righe
  righe=$(nel_programma "$SESSIONE/toolkit_probe" 2>"$LAVORO/sonda.log") ||
    { cat "$LAVORO/sonda.log" >&2; fail "the toolkit probe did not run in the root"; }
  sed 's/^/  toolkit: /' <<<"$righe"
  FONT_BT=$(awk -F'\t' '$1 == "font" && $2 == "QPushButton" { print $3 ", " $4 }' <<<"$righe")
  FONT_TX=$(awk -F'\t' '$1 == "font" && $2 == "QPlainTextEdit" { print $3 ", " $4 }' <<<"$righe")
  PALETTE=$(awk -F'\t' '$1 == "palette" { print $2, $3 }' <<<"$righe")
}

# luce #rrggbb: the colour's lightness, 0 to 255 (the mean of the extremes).
luce() {
  local rosso=$((16#${1:1:2})) verde=$((16#${1:3:2})) blu=$((16#${1:5:2}))
  local max=$rosso min=$rosso c
  for c in $verde $blu; do
    [ "$c" -gt "$max" ] && max=$c
    [ "$c" -lt "$min" ] && min=$c
  done
  echo $(((max + min) / 2))
}

controlla_caratteri() {
  local fc famiglia spaziatura file proprietario
  fc=$(nel_programma fc-match -f '%{family[0]}|%{spacing}|%{file}' sans-serif)
  IFS='|' read -r famiglia spaziatura file <<<"$fc"
  proprietario=$(nel_radice dpkg-query -S "$file" 2>/dev/null | cut -d: -f1 || true)
  passo "fontconfig's sans-serif in the root: $famiglia (spacing ${spaziatura:-none}, from ${proprietario:-no package})"
  # Spacing 90 is dual-width, 100 monospaced, 110 a character cell.
  case $spaziatura in '' | 0) ;; *) errore "sans-serif in the root is $famiglia, not proportional (spacing $spaziatura)" ;; esac
  case " $(dpkg-deb -f "$LAVORO/pacchetto/$PACCHETTO" Depends | tr -d ',') " in
    *" $proprietario "*) ;;
    *) errore "sans-serif in the root is $famiglia from ${proprietario:-no package}, not a font that the package depends on" ;;
  esac
  sonda
  local atteso="$famiglia, proportional"
  [ "$FONT_BT" = "$atteso" ] || errore "the default font of Bt is $FONT_BT, not $atteso"
  [ "$FONT_TX" = "$atteso" ] || errore "the default font of Tx is $FONT_TX, not $atteso"
}

# risolvi WORD: the path at which the root's PATH finds the program WORD.
risolvi() {
  local percorso
  percorso=$(nel_programma sh -c 'command -v -- "$1"' sh "$1") && [ -x "$RADICE$percorso" ] &&
    echo "$percorso"
}

# controlla_exec: each Exec line of the desktop entry starts a program that
# the root's PATH finds, and the program that it runs, after env and its
# assignments where it has them, is the package's; prints the main one's path.
controlla_exec() {
  local voce=$RADICE/usr/share/applications/$APP_ID.desktop riga principale=""
  local -a parole
  local percorso
  [ -f "$voce" ] || fail "no desktop entry $APP_ID.desktop in the root"
  while IFS= read -r riga; do
    read -r -a parole <<<"${riga#Exec=}"
    [ ${#parole[@]} -gt 0 ] || fail "the desktop entry has an empty $riga"
    percorso=$(risolvi "${parole[0]}") || fail "the desktop entry's $riga resolves to no program in the root"
    if [ "${percorso##*/}" = env ]; then
      parole=("${parole[@]:1}")
      while [ ${#parole[@]} -gt 0 ] && [[ ${parole[0]} =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do
        parole=("${parole[@]:1}")
      done
      [ ${#parole[@]} -gt 0 ] || fail "the desktop entry's $riga runs env without a program"
      percorso=$(risolvi "${parole[0]}") || fail "the desktop entry's $riga runs ${parole[0]}, which is no program in the root"
    fi
    nel_radice dpkg-query -S "$percorso" 2>/dev/null | grep -q '^ambivolta:' ||
      fail "$riga runs $percorso, which is not the package's"
    echo "  $riga -> $percorso" >&2
    [ -n "$principale" ] || principale=$percorso
  done < <(grep '^Exec=' "$voce")
  [ -n "$principale" ] || fail "the desktop entry has no Exec line"
  echo "$principale"
}

controlla_purge() {
  local elenco=$LAVORO/file-del-pacchetto p resti prima=${#errori[@]}
  nel_radice dpkg-query -L ambivolta >"$elenco"
  nel_radice apt-get purge -y -q ambivolta >>"$LAVORO/apt.log" 2>&1 || { tail -n 20 "$LAVORO/apt.log"; fail "apt purge ambivolta in the root"; }
  local stato
  stato=$(nel_radice dpkg-query -W -f '${db:Status-Abbrev}' ambivolta 2>/dev/null || true)
  case $stato in '' | 'un '* | 'pn '*) ;; *) errore "after apt purge dpkg still lists ambivolta as '$stato'" ;; esac
  while IFS= read -r p; do
    [ "$p" = /. ] && continue
    [ -e "$RADICE$p" ] || [ -L "$RADICE$p" ] || continue
    if [ -d "$RADICE$p" ] && [ ! -L "$RADICE$p" ] && nel_radice dpkg-query -S "$p" >/dev/null 2>&1; then
      continue  # a folder of other packages too
    fi
    errore "apt purge left $p of the package"
  done <"$elenco"
  resti=$(cd "$RADICE" && find . \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./mnt \
            -o -path ./var/cache/apt/archives \) -prune -o -iname '*ambivolta*' -print)
  [ -z "$resti" ] || errore "after apt purge the root still holds:"$'\n'"$resti"
  [ ${#errori[@]} -gt "$prima" ] ||
    passo "apt purge: $(grep -vc '^/\.$' "$elenco") paths of the package, none left behind"
}

fase_esegui() {
  # The X server's socket folder of this namespace, bound into the root; the
  # runtime folder of the session at the same path inside the root as here.
  mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
  mount -t proc proc "$RADICE/proc"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$RADICE/dev/pts"
  mount -t tmpfs -o mode=1777 tmpfs "$RADICE/dev/shm"
  mkdir -p "$RADICE/tmp/.X11-unix" "$RADICE$SESSIONE"
  mount --bind /tmp/.X11-unix "$RADICE/tmp/.X11-unix"
  mount --bind "$SESSIONE" "$RADICE$SESSIONE"

  export HOME=$SESSIONE/home XDG_RUNTIME_DIR=$SESSIONE/run
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset SESSION_MANAGER XAUTHORITY WAYLAND_DISPLAY

  dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
    3>"$LAVORO/bus" >"$LAVORO/dbus.log" 2>&1 &
  attendi "the session bus" test -s "$LAVORO/bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$LAVORO/bus")
  export DBUS_SESSION_BUS_ADDRESS

  # No lock file: the namespace's sockets are its own, and so is display 0.
  Xvfb -displayfd 3 -nolock -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    3>"$LAVORO/display" >"$LAVORO/xvfb.log" 2>&1 &
  attendi "Xvfb" test -s "$LAVORO/display"
  DISPLAY=":$(head -n 1 "$LAVORO/display")"
  export DISPLAY
  attendi "the X server to answer" xprop -root
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$LAVORO/atspi.log" 2>&1 &
  attendi "the accessibility bus" a11y_pronto
  passo "X server $DISPLAY, session bus and accessibility bus"

  local foto=$LAVORO/shots/clean-root
  TEMA=()
  if [ "$MODO" = dark ]; then
    TEMA=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
    foto+=-dark
  fi
  NEL_PROGRAMMA=(chroot "$RADICE" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8
    HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" DISPLAY="$DISPLAY"
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${TEMA[@]}")
  if [ "$MODO" = dark ]; then
    # The desktop's dark palette reaches the toolkit, or this run shows nothing.
    sonda
    local testo fondo
    read -r testo fondo <<<"$PALETTE"
    [ "$(luce "$testo")" -gt "$(luce "$fondo")" ] ||
      fail "under ${TEMA[*]} the toolkit's palette is not dark: text $testo on $fondo"
    passo "the toolkit's palette under ${TEMA[*]}: text $testo on $fondo"
  fi

  local programma
  programma=$(controlla_exec)
  avvia "$programma"
  scatta_sonde "$foto.png" no
  passo "screenshot: $(basename "$foto").png, Tx hidden"
  if [ "$MODO" = default ]; then
    # A real click on Bt through its place in the accessibility tree.
    timeout --kill-after=5 120 /usr/bin/python3 "$qui/clean_root.py" "$PID_PROGRAMMA" ||
      errore "the accessibility checks of Bt and Tx"
  else
    xdotool mousemove --window "$FINESTRA" 436 20 click 1
  fi
  scatta_sonde "$foto-explanation.png" yes
  passo "screenshot: $(basename "$foto")-explanation.png, Tx shown"
  ferma
  if [ "$MODO" = default ]; then
    controlla_caratteri
    controlla_purge
  fi
  if [ ${#errori[@]} -gt 0 ]; then
    echo "--- program log" >&2
    cat "$LAVORO/programma.log" >&2
    fail "${#errori[@]} checks failed in the clean root"
  fi
}

# ---------------------------------------------------------------------------
# On the host.

pulisci() {
  local esito=$?
  trap '' TERM INT HUP
  radice_ferma
  if [ -n "$LAVORO" ]; then
    for f in "$LAVORO"/shots/*.png; do [ -e "$f" ] && cp "$f" "$USCITA/"; done
    if [ "$esito" -ne 0 ]; then
      for log in "$LAVORO"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log") (last lines)"; tail -n 15 "$log"; } >&2
      done
    fi
    rm -rf --one-file-system "$LAVORO"
  fi
  [ -z "$SESSIONE" ] || rm -rf --one-file-system "$SESSIONE"
  exit "$esito"
}

principale() {
  [ $# -ge 7 ] || { echo "usage: $0 default|dark CPACK BUILD_DIR VERSION CACHE_DIR OUT_DIR PROBE [--sanitized]" >&2; exit 2; }
  MODO=$1
  local cpack=$2 build=$3 version=$4 cache=$5 probe=$7
  USCITA=$6
  T0=$(date +%s)
  export T0
  case $MODO in default | dark) ;; *) fail "default or dark, not $MODO" ;; esac
  [ "${8-}" != --sanitized ] ||
    salta "a build instrumented by sanitizers; the clean root installs the package of a plain build"
  [ "$(id -u)" -eq 0 ] || salta "not root: making a Debian root and entering it needs root"
  # The host's own release: the package built here is one for it.
  local sistema
  sistema=$(. /etc/os-release && echo "${ID-} ${VERSION_CODENAME-}")
  SUITE=${sistema#debian }
  if [ "$SUITE" = "$sistema" ] || [ -z "$SUITE" ]; then
    salta "the host is not Debian ($sistema): its package is not one for a Debian root"
  fi
  for t in mmdebstrap unshare chroot flock tar timeout Xvfb xprop xdotool import convert \
           dbus-daemon dbus-send dpkg-deb /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$t" >/dev/null || fail "$t is missing (scripts/setup.sh installs it)"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/setup.sh installs it)"
  [ -x "$probe" ] || fail "no toolkit probe $probe"
  unshare --mount --pid --net --fork --kill-child true 2>/dev/null ||
    salta "this machine does not let root make mount, process and network namespaces"

  local sorgenti
  sorgenti=$(radice_fonti "$SUITE")
  [ -n "$sorgenti" ] || salta "the host's apt sources name no $SUITE main"
  # The mirror answers: the release file of each suite, or the suite is left out.
  local raggiungibili
  raggiungibili=$(radice_raggiungibili "$sorgenti" "$SCADENZA")
  grep -q " $SUITE main\$" <<<"$raggiungibili" ||
    salta "no Debian mirror reachable for $SUITE (tried the host's: $(awk '{print $2}' <<<"$sorgenti" | sort -u | tr '\n' ' '))"
  sorgenti=$raggiungibili

  # The package's state on the host, before: it must be the same after.
  local sull_host
  sull_host=$(dpkg-query -W -f '${db:Status-Abbrev} ${Version}' ambivolta 2>/dev/null || echo none)

  mkdir -p "$cache/archives-$MODO/partial" "$USCITA"
  # Folders of runs that were killed: their lock is free. (Their namespaces,
  # mounts and processes ended with them.)
  local d
  for d in "$cache"/work.* "${TMPDIR:-/tmp}"/ambivolta-root.*; do
    [ -d "$d" ] || continue
    ( flock -n 9 && rm -rf --one-file-system "$d" ) 9>>"$d/in-uso" || true
  done
  LAVORO="" SESSIONE=""
  trap pulisci EXIT
  trap 'exit 143' TERM INT HUP
  LAVORO=$(mktemp -d "$cache/work.XXXXXX")
  exec 9>"$LAVORO/in-uso"
  flock -n 9
  # Short, for the sockets in it; bound into the root at the same path.
  SESSIONE=$(mktemp -d "${TMPDIR:-/tmp}/ambivolta-root.XXXXXX")
  exec 7>"$SESSIONE/in-uso"
  flock -n 7
  mkdir -p "$LAVORO/pacchetto" "$LAVORO/shots"
  # The probe runs in the root, which sees the session folder.
  cp "$probe" "$SESSIONE/toolkit_probe"
  # The mount point of the namespace's own X socket folder.
  [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
  passo "mode $MODO; sources: $(tr '\n' ';' <<<"$sorgenti")"

  "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$LAVORO/cpack" >"$LAVORO/cpack.log" 2>&1 ||
    { cat "$LAVORO/cpack.log"; fail "cpack failed"; }
  PACCHETTO=ambivolta_${version}_$(dpkg --print-architecture).deb
  [ -f "$LAVORO/cpack/$PACCHETTO" ] || fail "cpack made no $PACCHETTO"
  mv "$LAVORO/cpack/$PACCHETTO" "$LAVORO/pacchetto/"
  rm -rf "$LAVORO/cpack"
  passo "cpack: $PACCHETTO, Depends: $(dpkg-deb -f "$LAVORO/pacchetto/$PACCHETTO" Depends)"

  # The base root is shared by the runs of this build.
  exec 8>"$cache/lock"
  flock -w 1200 8 || fail "the cache $cache stays locked"
  # The host's apt proxy, if it has one, serves the root too.
  radice_base "$cache" "$SUITE" "$sorgenti" "$LAVORO/mmdebstrap.log" || fail "mmdebstrap failed"
  passo "base root $RADICE_BASE_COME"
  RADICE=$LAVORO/root
  radice_apri "$RADICE"
  flock -u 8
  passo "base root unpacked: $(du -sh "$RADICE" | cut -f1)"

  # The downloads, one cache for each mode, so that the two modes install
  # at the same time.
  exec 6>"$cache/archives-$MODO/lock-della-cache"
  flock -w 1200 6 || fail "the download cache $cache/archives-$MODO stays locked"
  export MODO RADICE LAVORO PACCHETTO SESSIONE ARCHIVI=$cache/archives-$MODO
  radice_dentro "$0" --installa
  flock -u 6
  radice_dentro "$0" --esegui --net

  [ "$(dpkg-query -W -f '${db:Status-Abbrev} ${Version}' ambivolta 2>/dev/null || echo none)" = "$sull_host" ] ||
    fail "the package's state on the host changed during the run"
  passo "PASS: the package in a clean $SUITE root, mode $MODO"
}

case ${1-} in
  --installa) fase_installa ;;
  --esegui) fase_esegui ;;
  *) principale "$@" ;;
esac
