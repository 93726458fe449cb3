#!/usr/bin/env bash
# man_opzioni.sh PROGRAM MAN_DIR
# A command-line program's manual pages (the test maker's, the lesson's),
# English and Italian, named after it, document every option that its
# --help lists (as roff writes them, "\-\-file"), and name the exit
# statuses 0, 1 and 2 of its command line: an option added to the program
# without its page fails here.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

program=$1 man=$2
nome=$(basename "$program")
aiuto=$(QT_QPA_PLATFORM=offscreen "$program" --help) || fail "$program --help failed"
mapfile -t opzioni < <(grep -oE '(^|[ ,])(--[a-z][a-z-]*|-[a-z])\b' <<<"$aiuto" | tr -d ' ,' | sort -u)
[ "${#opzioni[@]}" -ge 5 ] || fail "--help lists too few options: ${opzioni[*]}"
for pagina in "$man/$nome.1" "$man/it/$nome.1"; do
  [ -f "$pagina" ] || fail "no $pagina"
  for o in "${opzioni[@]}"; do
    # In the options' section, a line in bold (.B, .BI, .BR) with the
    # option as one of its words.
    awk -v o="$o" '/^\.SH / { dentro = ($2 == "OPTIONS" || $2 == "OPZIONI"); next }
                   dentro && /^\.B[IR]? / { gsub(/\\-/, "-"); gsub(/"/, " ");
                                  for (i = 2; i <= NF; ++i) if ($i == o) trovato = 1 }
                   END { exit !trovato }' "$pagina" ||
      fail "$pagina documents no $o, which --help lists"
  done
  for stato in 0 1 2; do
    awk -v s="$stato" '/^\.SH "?(EXIT STATUS|STATO D.USCITA)"?$/ { dentro = 1; next }
                       /^\.SH / { dentro = 0 }
                       dentro && $0 == ".B " s { trovato = 1 }
                       END { exit !trovato }' "$pagina" ||
      fail "$pagina does not give the exit status $stato"
  done
done
echo "PASS: both manual pages document ${opzioni[*]} and the exit statuses 0, 1, 2"
