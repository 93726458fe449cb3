# shellcheck shell=bash
# A clean Debian root, as mmdebstrap --variant=apt makes it from the host's
# own Debian mirror; sourced by the clean-root test (tests/install) and by the
# test command in a root of another release (scripts/test-root.sh), not run.

# radice_fonti SUITE: the host's Debian sources of the main component, as
# one-line apt entries, for SUITE and its -updates and -security suites: the
# mirrors that the host's apt uses for its own release, from apt's own view
# of its configuration, with the host's release named SUITE instead.
radice_fonti() {
  local suite=$1 host
  host=$(. /etc/os-release && echo "${VERSION_CODENAME-}")
  [ -n "$host" ] || return 0
  apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    awk -v h="$host" -v s="$suite" '$1 == "deb" && $4 == "main" {
      if ($3 == h) r = s; else if ($3 == h "-updates") r = s "-updates";
      else if ($3 == h "-security") r = s "-security"; else next
      print "deb", $2, r, $4 }' | sort -u
}

# radice_raggiungibili SOURCES TIMEOUT: the entries of SOURCES whose mirror
# answers with the suite's release file within TIMEOUT seconds; each other
# one is named on standard error.
radice_raggiungibili() {
  local sorgenti=$1 scadenza=$2 prova uri suite
  prova=$(mktemp)
  while read -r _ uri suite _; do
    if timeout "$scadenza" /usr/lib/apt/apt-helper -o Acquire::http::Timeout=10 -o Acquire::Retries=0 \
         download-file "${uri%/}/dists/$suite/InRelease" "$prova" >/dev/null 2>&1; then
      grep -F " $uri $suite " <<<"$sorgenti"
    else
      echo "note: ${uri%/} $suite does not answer; left out" >&2
    fi
  done <<<"$sorgenti"
  rm -f "$prova"
}

# radice_base CACHE SUITE SOURCES LOG: sets RADICE_BASE to the base root of
# SUITE from SOURCES, a tarball in CACHE; mmdebstrap makes it when CACHE has
# none for these sources (an older one is removed), with the host's apt proxy
# if it has one. RADICE_BASE_COME says how it came: from the cache, or made
# in so many seconds. The caller holds CACHE's lock.
radice_base() {
  local cache=$1 suite=$2 sorgenti=$3 log=$4
  local -a opzioni=()
  local proxy chiave inizio=$SECONDS elenco
  while IFS= read -r proxy; do
    opzioni+=(--aptopt="$proxy;")
  done < <(apt-config dump | grep -E '^Acquire::https?::Proxy ' || true)
  chiave=$(printf '%s\n' "$sorgenti" "--variant=apt $suite" "${opzioni[@]}" \
             "$(dpkg-query -W -f '${Version}' mmdebstrap)" | sha256sum | cut -c1-12)
  RADICE_BASE=$cache/base-$chiave.tar
  RADICE_BASE_COME="from the cache (warm)"
  if [ ! -f "$RADICE_BASE" ]; then
    elenco=$(mktemp)
    printf '%s\n' "$sorgenti" >"$elenco"
    find "$cache" -maxdepth 1 -name 'base-*.tar' -delete
    # Descriptors above 2 stay out: mmdebstrap's processes must not hold a lock.
    if ! timeout 900 mmdebstrap --variant=apt --quiet "${opzioni[@]}" "$suite" "$cache/.base-$chiave.$$.tar" \
         "$elenco" >"$log" 2>&1 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; then
      rm -f "$cache/.base-$chiave.$$.tar" "$elenco"
      cat "$log" >&2
      return 1
    fi
    rm -f "$elenco"
    mv "$cache/.base-$chiave.$$.tar" "$RADICE_BASE"
    RADICE_BASE_COME="made by mmdebstrap --variant=apt $suite in $((SECONDS - inizio)) s (cold)"
  fi
}

# radice_apri DIR: the base root unpacked into the new folder DIR.
radice_apri() {
  mkdir "$1"
  tar -xf "$RADICE_BASE" -C "$1" --numeric-owner
}

# radice_nomi DIR: the host's name resolution, as the host's apt uses it,
# bound into the root DIR (in a mount namespace of the caller's).
radice_nomi() {
  local f
  for f in /etc/resolv.conf /etc/hosts; do
    [ -e "$f" ] || continue
    [ -e "$1$f" ] || touch "$1$f"
    mount --bind "$f" "$1$f"
  done
}

# radice_dentro SCRIPT PHASE UNSHARE_OPTIONS...: SCRIPT, the caller, again
# with the argument PHASE, in new mount and process namespaces of its own;
# returns its status. Its process id stays in RADICE_FIGLIO while it runs, for
# radice_ferma.
RADICE_FIGLIO=""
radice_dentro() {
  local script=$1 fase=$2 esito=0
  shift 2
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc "$@" \
    bash "$script" "$fase" &
  RADICE_FIGLIO=$!
  wait "$RADICE_FIGLIO" || esito=$?
  RADICE_FIGLIO=""
  return "$esito"
}

# radice_ferma: ends the namespaces of radice_dentro, if they are still
# there. Ending unshare ends the namespace's first process, and with it every
# process in the namespace and every mount made there.
radice_ferma() {
  if [ -n "$RADICE_FIGLIO" ]; then
    kill -KILL "$RADICE_FIGLIO" 2>/dev/null || true
    wait "$RADICE_FIGLIO" 2>/dev/null || true
  fi
}
