#!/usr/bin/env bash
# web.sh [--build]: installs what is missing, builds the page in both forms
# into build-web/ (ambivolta.html, one self-contained file; sito/, static
# files), and the test maker's page beside it (ambivolta-verifica.html;
# sito/verifica.html), the practice page (ambivolta-esercizio.html;
# sito/esercizio.html) and the lesson (ambivolta-metodi.html;
# sito/metodi.html), then serves sito/ on http://127.0.0.1:8080, on this
# machine only, until stopped with Ctrl+C.
#   --build  only builds, and prints the path of the single-file page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-web.sh
scripts/build-web.sh build-web >&2
if [ "${1:-}" = --build ]; then
  echo "$PWD/build-web/ambivolta.html"
  exit 0
fi
echo "Ambivolta: http://127.0.0.1:8080/ (Ctrl+C stops)" >&2
echo "Prepara una verifica: http://127.0.0.1:8080/verifica.html" >&2
echo "Esercizio: http://127.0.0.1:8080/esercizio.html" >&2
echo "Tutti i metodi: http://127.0.0.1:8080/metodi.html" >&2
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/sito
