#!/usr/bin/env bash
# cups.sh DIR
# A CUPS scheduler of the print test's own, with Debian's virtual PDF
# printer: its configuration, spool, logs and socket all in the new, empty
# folder DIR, and the printed PDFs in DIR/stampati. cupsd runs in a mount
# namespace of its own in which DIR/etc stands for /etc/cups, where
# cupsd and the cups-pdf backend read their configuration: no file of the
# system's CUPS is read or written, and no other scheduler is touched. It
# listens on DIR/cups.sock alone (CUPS_SERVER for the clients) and has
# one queue, "Ambivolta", the default, through cups-pdf's own PPD.
#
# Prints "pronto" when the queue takes jobs, then runs until it is sent
# SIGTERM or its parent, the test, ends; the scheduler ends with it. Needs root (the mount namespace,
# and cupsd runs its backend as root) and a root that is a mount point (not
# so in a chroot); exits 77, saying why, without them or without CUPS.
set -euo pipefail

dir=$1
salta() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || salta "the print test needs root (a mount namespace for its own CUPS)"
for t in cupsd lpadmin unshare mount; do
  command -v "$t" >/dev/null || salta "$t is missing (scripts/setup.sh --tests)"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || salta "the cups-pdf backend is missing (printer-driver-cups-pdf)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || salta "$ppd is missing (printer-driver-cups-pdf)"
# A namespace whose mounts stay in it: where the root is no mount point of
# its own, as in a build chroot, unshare cannot make its mounts private,
# and a bind mount could then reach the system's /etc/cups.
if ! perche=$(unshare --mount --propagation private true 2>&1); then
  salta "${perche:-unshare cannot make a private mount namespace here}"
fi

mkdir -p "$dir"/{etc/ppd,spool,tmp,cache,stato,log,stampati,spool-pdf}
# The filters run as the user lp: they go through DIR and write to tmp/.
chmod 755 "$dir" "$dir"/{etc,spool,cache,stato,log,spool-pdf}
chmod 1777 "$dir/tmp" "$dir/stampati"

cat >"$dir/etc/cups-files.conf" <<FINE
SystemGroup root
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/stato
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/stato/printcap
FINE
cat >"$dir/etc/cupsd.conf" <<FINE
Listen $dir/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
FINE
# cups-pdf writes every job, whoever sent it, into stampati/.
cat >"$dir/etc/cups-pdf.conf" <<FINE
Out $dir/stampati
AnonDirName $dir/stampati
Spool $dir/spool-pdf
GSTmp $dir/tmp
Log $dir/log
FINE

cupsd_pid=
fine() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  exit 0
}
trap fine TERM INT

unshare --mount --propagation private \
  sh -c 'mount --bind "$1/etc" /etc/cups && exec cupsd -f' sh "$dir" \
  >"$dir/log/cupsd.out" 2>&1 </dev/null &
cupsd_pid=$!

export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 100); do
  [ -S "$CUPS_SERVER" ] && break
  kill -0 "$cupsd_pid" 2>/dev/null || { cat "$dir/log/cupsd.out" >&2; exit 1; }
  sleep 0.1
done
[ -S "$CUPS_SERVER" ] || { echo "cupsd opened no socket" >&2; exit 1; }
# Debian's PDF queue, its PostScript made by pdftocairo, which keeps the
# fonts' text for pdftotext (README.Debian of printer-driver-cups-pdf).
lpadmin -p Ambivolta -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo -E 2>/dev/null
lpadmin -d Ambivolta
echo pronto
# Until the test ends, or is ended: the scheduler goes with it.
test=$PPID
while kill -0 "$test" 2>/dev/null && kill -0 "$cupsd_pid" 2>/dev/null; do sleep 0.5; done
fine
