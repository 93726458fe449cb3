#!/usr/bin/env bash
# scripts/test-root.sh [RELEASE]
#
# The README's test command as a new user of another Debian release runs it:
# in a clean root of RELEASE (trixie or bookworm; by default the one of the
# two that the host is not), made by mmdebstrap --variant=apt from the host's
# own Debian mirror, scripts/test.sh of this tree sets up, builds and runs
# every test. It runs with CI=true, so that a warning of that release's
# compiler is an error as on the host, but AMBIVOLTA_SANITIZE=0: the
# sanitizer and fuzz stages are the host's.
#
# Cached in the build tree (build/root-RELEASE/), so that a later run only
# unpacks: the base root as a tarball, and apt's downloads. Taken from the
# host: the tree as git sees it (tracked files and untracked ones that it does
# not ignore) and the npm packages of the page tests, exactly as the host's
# set-up installed them from tests/web/package-lock.json (tests/web/
# node_modules): npm in a fresh root may not get through the host's
# certificate chain, while apt reaches the mirror as the host does.
#
# The root is entered as root, in mount and process namespaces of its own:
# its mounts and every process started in it end with them, on any exit.
# Its / is a mount point, so that the clean-root tests inside make their own
# namespaces and roots of that release as on a host. The screenshots of the
# window tests in the root are kept in build/root-RELEASE/shots/; the root
# itself is removed.
# Needs root, the namespaces and a Debian mirror; fails where any is missing.
# AMBIVOLTA_JOBS sets the parallel jobs (default: all processors).
set -euo pipefail
QUESTO=$(realpath "$0")
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=radice.sh
. scripts/radice.sh

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# passo TEXT: TEXT after the seconds since the start of the run.
passo() { echo "[$(printf '%4d' $((SECONDS - T0))) s] $*"; }

# nome SUITE: the release's name as a person reads it.
nome() {
  case $1 in
    bookworm) echo "Debian 12 (bookworm)" ;;
    trixie) echo "Debian 13 (trixie)" ;;
    *) echo "Debian ($1)" ;;
  esac
}

# Inside the namespaces: the root's own proc, devices and shared memory, the
# host's name resolution, apt's downloads from the cache; then the test
# command, from the tree's copy in root's home.
fase_dentro() {
  # A mount point of its own, so that the namespaces which the tests make
  # inside (the clean-root tests) can change the propagation of its /.
  mount --bind "$RADICE" "$RADICE"
  mount -t proc proc "$RADICE/proc"
  mount --rbind /sys "$RADICE/sys"
  mount --rbind /dev "$RADICE/dev"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$RADICE/dev/pts"
  mount --bind "$RADICE/dev/pts/ptmx" "$RADICE/dev/ptmx"
  mount -t tmpfs -o mode=1777 tmpfs "$RADICE/dev/shm"
  radice_nomi "$RADICE"
  mount --bind "$ARCHIVI" "$RADICE/var/cache/apt/archives"
  # After the run, the download cache drops what the mirror no longer has.
  exec chroot "$RADICE" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb CI=true AMBIVOLTA_SANITIZE=0 AMBIVOLTA_JOBS="$JOBS" \
    bash -c 'cd "$HOME/ambivolta" && esito=0 && { scripts/test.sh || esito=$?; } &&
             { apt-get autoclean -qq >/dev/null 2>&1 || true; } && exit "$esito"'
}

pulisci() {
  local esito=$?
  trap '' TERM INT HUP
  radice_ferma
  if [ -n "$LAVORO" ]; then
    # The screenshots of the window tests in the root, to look at.
    local foto
    rm -rf "$CACHE/shots" && mkdir -p "$CACHE/shots"
    for foto in "$RADICE"/root/ambivolta/build/tests/{e2e,install}/*.png; do
      [ -f "$foto" ] && cp "$foto" "$CACHE/shots/"
    done
    rm -rf --one-file-system "$LAVORO"
  fi
  exit "$esito"
}

principale() {
  local suite=${1-} host
  T0=$SECONDS
  host=$(. /etc/os-release && echo "${VERSION_CODENAME-}")
  if [ -z "$suite" ]; then
    case $host in
      bookworm) suite=trixie ;;
      trixie) suite=bookworm ;;
      *) fail "the host is $(nome "$host"): name the release to test, trixie or bookworm" ;;
    esac
  fi
  [ "$(id -u)" -eq 0 ] || fail "not root: making a Debian root and entering it needs root"
  unshare --mount --pid --fork --kill-child true 2>/dev/null ||
    fail "this machine does not let root make mount and process namespaces"
  JOBS=${AMBIVOLTA_JOBS:-$(nproc)}
  echo "== scripts/test.sh in a clean root of $(nome "$suite"), from a host of $(nome "$host")"

  # The host's set-up: mmdebstrap, and the npm packages that the root takes.
  scripts/setup.sh --tests >/dev/null
  scripts/setup-web.sh >/dev/null
  local moduli=tests/web/node_modules
  [ -f "$moduli/.package-lock.json" ] || fail "no $moduli of the host's set-up"

  local sorgenti
  sorgenti=$(radice_fonti "$suite")
  [ -n "$sorgenti" ] || fail "the host's apt sources name no Debian main to take $suite from"
  sorgenti=$(radice_raggiungibili "$sorgenti" 20)
  grep -q " $suite main\$" <<<"$sorgenti" || fail "no Debian mirror answers for $suite"
  passo "sources: $(tr '\n' ';' <<<"$sorgenti")"

  local cache=${AMBIVOLTA_BUILD:-build}/root-$suite
  mkdir -p "$cache/archives/partial"
  cache=$(cd "$cache" && pwd)
  CACHE=$cache RADICE=
  exec 9>"$cache/lock"
  flock -n 9 || fail "another run holds $cache"
  rm -rf --one-file-system "$cache"/work.*  # of a run that was killed
  LAVORO=""
  trap pulisci EXIT
  trap 'exit 143' TERM INT HUP
  LAVORO=$(mktemp -d "$cache/work.XXXXXX")

  radice_base "$cache" "$suite" "$sorgenti" "$LAVORO/mmdebstrap.log" || fail "mmdebstrap failed"
  passo "base root $RADICE_BASE_COME"
  RADICE=$LAVORO/root
  radice_apri "$RADICE"
  local albero=$RADICE/root/ambivolta
  mkdir "$albero"
  git ls-files -z --cached --others --exclude-standard |
    tar -cf - --null --ignore-failed-read -T - 2>/dev/null | tar -xf - -C "$albero"
  tar -cf - "$moduli" | tar -xf - -C "$albero"
  passo "root unpacked with the tree and $moduli of the host: $(du -sh "$RADICE" | cut -f1)"

  export RADICE JOBS ARCHIVI=$cache/archives
  local esito=0
  radice_dentro "$QUESTO" --dentro || esito=$?
  [ "$esito" -eq 0 ] || fail "scripts/test.sh in the clean root of $(nome "$suite") ended with status $esito"
  passo "PASS: scripts/test.sh in a clean root of $(nome "$suite")"
}

case ${1-} in
  --dentro) fase_dentro ;;
  *) principale "$@" ;;
esac
