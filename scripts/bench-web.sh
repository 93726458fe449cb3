#!/usr/bin/env bash
# Sets up, builds the page into build-web/ and runs its benchmark in
# headless Chromium: start-up to the first paint against a static page with
# the same controls, one step click, the size of the single file, and
# Lighthouse's performance score of the folder in its two presets; then the
# test maker's page: 26 variants and the key made in the page, printed;
# then the practice page: its first paint against a static page, a check;
# then the lesson page: its first paint on a desktop and a phone against a
# static page, an edit.
#
#   scripts/bench-web.sh           the full run, about a minute
#   scripts/bench-web.sh --quick   a few rounds of each, to see that it all runs
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | --quick) ;;
  *) echo "usage: scripts/bench-web.sh [--quick]" >&2; exit 2 ;;
esac
scripts/setup-web.sh
scripts/build-web.sh build-web >&2
node bench/web/bench_pagina.js build-web/ambivolta.html "$@" --lighthouse build-web/sito
echo
node bench/web/bench_verifica_pagina.js build-web/ambivolta-verifica.html "$@"
echo
node bench/web/bench_esercizio_pagina.js build-web/ambivolta-esercizio.html "$@"
echo
exec node bench/web/bench_metodi_pagina.js build-web/ambivolta-metodi.html "$@"
