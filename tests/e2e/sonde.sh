# shellcheck shell=bash
# The pixel table of the window tests (tests/window/sonde.tsv) checked on a
# screenshot of the real window: sourced, not run. Needs ImageMagick.

SONDE=${SONDE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../window" && pwd)/sonde.tsv}

# sonde_diverse SCREENSHOT yes|no: checks every pixel of the table for Tx
# shown (yes) or hidden (no) on SCREENSHOT, a picture of the window's client
# area. Prints one line for each pixel of another colour and fails if there
# is any, or if the table or the picture cannot be read.
sonde_diverse() {
  local foto=$1 stato=$2
  local -a ascisse=() ordinate=() colori=() nomi=()
  local cx cy c s n
  [ -r "$SONDE" ] || { echo "cannot read $SONDE"; return 1; }
  while IFS=$'\t' read -r cx cy c s n; do
    case $cx in '' | '#'*) continue ;; esac
    [ "$s" = "$stato" ] || continue
    ascisse+=("$cx") ordinate+=("$cy") colori+=("${c,,}") nomi+=("$n")
  done <"$SONDE"
  [ ${#ascisse[@]} -gt 0 ] || { echo "no pixel for Tx $stato in $SONDE"; return 1; }

  # One pass of ImageMagick for all of them: one colour per line.
  local formato="" i
  for i in "${!ascisse[@]}"; do formato+="%[hex:p{${ascisse[i]},${ordinate[i]}}]\n"; done
  local -a visti
  mapfile -t visti < <(convert "$foto" -format "$formato" info: 2>&1)
  [ ${#visti[@]} -eq ${#ascisse[@]} ] || { echo "cannot read the pixels of $foto: ${visti[*]}"; return 1; }

  local sbagliati=0 visto
  for i in "${!ascisse[@]}"; do
    visto="#${visti[i],,}"
    visto=${visto:0:7}   # without the alpha of a picture that has one
    if [ "$visto" != "${colori[i]}" ]; then
      echo "${nomi[i]} at ${ascisse[i]},${ordinate[i]}: ${colori[i]} expected, $visto seen"
      sbagliati=$((sbagliati + 1))
    fi
  done
  [ "$sbagliati" -eq 0 ]
}
