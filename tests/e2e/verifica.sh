#!/usr/bin/env bash
# A teacher makes a four-variant test from the desktop entry's action
# "verifica": its Exec line run word by word with the program found on PATH,
# then real key presses (xdotool) on the dialog: Enter presses "Salva PDF…",
# Enter again takes the file name that the save dialog proposes in the home
# folder. The PDF must then hold four sheets, Fila A to Fila D, and the key.
# Then Shift+Tab twice and Space press "Esporta per Moodle…", Enter takes
# the proposed name: the Moodle file, well-formed for xmllint, must be the
# command line's for the same seed, byte for byte.
#
#   xvfb.sh bash verifica.sh DESKTOP_FILE PROGRAM [FIRST_SHEET.png]
set -euo pipefail

voce=$1
programma=$2
foto=${3:-}
for comando in xdotool pdfinfo pdftotext xmllint; do
  command -v "$comando" >/dev/null || { echo "missing: $comando" >&2; exit 1; }
done

exec_azione=$(awk '/^\[/ { dentro = ($0 == "[Desktop Action verifica]"); next }
                   dentro && /^Exec=/ { print substr($0, 6); exit }' "$voce")
[ -n "$exec_azione" ] || { echo "no Exec in [Desktop Action verifica] of $voce" >&2; exit 1; }
read -r -a parole <<<"$exec_azione"
echo "action: $exec_azione"

lavoro=$(mktemp -d)
pid_programma=""
fine() {
  if [ -n "$pid_programma" ]; then kill "$pid_programma" 2>/dev/null || true; fi
  rm -rf "$lavoro"
}
trap fine EXIT
# A home of its own, where the save dialog proposes the file.
export HOME=$lavoro XDG_CONFIG_HOME=$lavoro/config XDG_RUNTIME_DIR=$lavoro/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

PATH="$(dirname "$programma"):$PATH" "${parole[@]}" >"$lavoro/programma.log" 2>&1 &
pid_programma=$!

# attendi_titolo TITLE: the X id of a mapped window of that title, within 10 s.
attendi_titolo() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid_programma" 2>/dev/null || break
    sleep 0.1
  done
  echo "no window titled $1" >&2
  cat "$lavoro/programma.log" >&2
  return 1
}

dialogo=$(attendi_titolo "Prepara una verifica")
echo "dialog $dialogo"
xdotool windowfocus --sync "$dialogo"
# The focus starts on the number of variants, 4 unless changed: Enter
# presses the default button.
xdotool key --clearmodifiers Return
salva=$(attendi_titolo "Salva PDF")
echo "save dialog $salva"
xdotool windowfocus --sync "$salva"
xdotool key --clearmodifiers Return

pdf=""
for _ in $(seq 100); do
  pdf=$(find "$HOME" -maxdepth 1 -name 'verifica-*.pdf' | head -n1)
  [ -n "$pdf" ] && pdfinfo "$pdf" >/dev/null 2>&1 && break
  pdf=""
  sleep 0.1
done
[ -n "$pdf" ] || { echo "no PDF in the home folder" >&2; cat "$lavoro/programma.log" >&2; exit 1; }
echo "written: $(basename "$pdf")"

pagine=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
testo=$(pdftotext "$pdf" -)
for fila in A B C D; do
  grep -q "Fila $fila" <<<"$testo" || { echo "no Fila $fila in the PDF" >&2; exit 1; }
done
grep -q "Fila E" <<<"$testo" && { echo "a fifth variant in a test of four" >&2; exit 1; }
# Page 5 is the key.
[ "$pagine" -ge 5 ] || { echo "$pagine pages" >&2; exit 1; }
pdftotext -f 5 -l 5 "$pdf" - | head -n1 | grep -qx Soluzioni || { echo "page 5 is not the key" >&2; exit 1; }
for pagina in 1 2 3 4; do
  pdftotext -f $pagina -l $pagina "$pdf" - | grep -q "Nome e cognome" ||
    { echo "page $pagina is not a sheet" >&2; exit 1; }
done
if [ -n "$foto" ]; then
  mkdir -p "$(dirname "$foto")"
  pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$pdf" "${foto%.png}"
  echo "sheet: $foto"
fi
echo "ok: $pagine pages"

# The same test for Moodle: from the number of variants, which still holds
# the focus, back over "Salva PDF…" to "Esporta per Moodle…".
xdotool windowfocus --sync "$dialogo"
xdotool key --clearmodifiers shift+Tab shift+Tab space
esporta=$(attendi_titolo "Esporta per Moodle")
echo "export dialog $esporta"
xdotool windowfocus --sync "$esporta"
xdotool key --clearmodifiers Return
seme=$(basename "$pdf" .pdf)
seme=${seme#verifica-}
xml="$HOME/verifica-$seme.xml"
for _ in $(seq 100); do
  [ -s "$xml" ] && xmllint --noout "$xml" 2>/dev/null && break
  sleep 0.1
done
xmllint --noout "$xml" || { echo "no well-formed Moodle file in the home folder" >&2; exit 1; }
domande=$(grep -c '<question type="cloze">' "$xml")
[ "$domande" -eq 4 ] || { echo "$domande questions in the Moodle file" >&2; exit 1; }
"$programma" --file 4 --seme "$seme" -o "$lavoro/riga.xml" >/dev/null 2>&1
cmp "$xml" "$lavoro/riga.xml" || { echo "the dialog's Moodle file is not the command line's" >&2; exit 1; }
echo "ok: $(basename "$xml"), $domande questions, the command line's bytes"
