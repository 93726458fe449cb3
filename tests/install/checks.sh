# shellcheck shell=bash
# Checks shared by the installation tests; sourced, not run.
# The desktop entry, the metainfo and the icons, in the source tree or installed.

APP_ID=it.ambivolta.ambivolta
ICON_SIZES=(16 32 48 64 128 256)
# Each program's manual page, in English and in Italian.
MAN_PAGES=(man1/ambivolta.1.gz man1/ambivolta-verifica.1.gz man1/ambivolta-metodi.1.gz
           it/man1/ambivolta.1.gz it/man1/ambivolta-verifica.1.gz it/man1/ambivolta-metodi.1.gz)
# The lesson's own desktop entry.
METODI_ID=it.ambivolta.metodi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# check_desktop FILE: desktop-file-validate finds no error, no warning and no
# hint: a hint such as two main categories puts the program twice in a menu.
check_desktop() {
  local out
  command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (desktop-file-utils)"
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate rejects $1:"$'\n'"$out"
  if grep -E ': (error|warning|hint): ' <<<"$out"; then
    fail "desktop-file-validate reports errors, warnings or hints in $1"
  fi
  [ -n "$out" ] && echo "$out"
  return 0
}

# The issues above pedantic that appstreamcli may report, as it prints them
# ("TAG HINT"), and no other:
#   url-homepage-missing   the project has no homepage yet;
#   unknown-tag developer  only before AppStream 1.0 (Debian 12's 0.16), which
#                          predates the <developer> element that 1.0 asks for
#                          in place of <developer_name>.
appstream_ammessi() {
  echo url-homepage-missing
  local versione
  versione=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
  case $versione in 0.*) echo 'unknown-tag developer' ;; esac
}

# appstream_valida WHAT PATH: `appstreamcli WHAT --no-net --strict PATH` passes,
# or fails on the issues that appstream_ammessi allows and on nothing else.
appstream_valida() {
  command -v appstreamcli >/dev/null || fail "appstreamcli is missing (appstream)"
  local out rc=0 riga problema ammessi altri=() visti=0
  out=$(appstreamcli "$1" --no-net --strict "$2" 2>&1) || rc=$?
  [ -z "$out" ] || echo "$out"
  [ "$rc" -ne 0 ] || return 0
  ammessi=$(appstream_ammessi)
  while IFS= read -r riga; do
    # "W: ID:LINE: TAG HINT"; pedantic ones (P:) never fail a strict run.
    [[ $riga =~ ^\ *[EWI]:\ [^:]+:[^:]*:\ (.+)$ ]] || continue
    problema=${BASH_REMATCH[1]}
    visti=1
    grep -qxF -- "$problema" <<<"$ammessi" || altri+=("$problema")
  done <<<"$out"
  [ "$visti" -eq 1 ] || fail "appstreamcli $1 fails on $2 (status $rc) without naming an issue"
  [ ${#altri[@]} -eq 0 ] || fail "appstreamcli $1 rejects $2: ${altri[*]}"
  echo "appstreamcli $1: only the issues allowed here ($(tr '\n' ';' <<<"$ammessi"))"
}

# check_metainfo FILE VERSION: appstreamcli accepts it without network and
# without any issue above pedantic but those allowed, and it lists the
# release VERSION.
check_metainfo() {
  appstream_valida validate "$1"
  grep -q "<release version=\"$2\"" "$1" || fail "$1 lists no release $2"
}

# desktop_key FILE KEY: the untranslated value of KEY in the desktop entry.
desktop_key() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# check_png FILE SIZE: a PNG image of SIZE x SIZE pixels.
check_png() {
  local bytes b
  [ -f "$1" ] || fail "missing $1"
  bytes=$(od -An -v -tu1 -N24 "$1" | tr -s ' \n' ' ')
  read -r -a b <<<"$bytes"
  [ "${#b[@]}" -eq 24 ] || fail "$1 is too short for a PNG"
  [ "${b[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$1 is not a PNG"
  local w=$(( (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19] ))
  local h=$(( (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23] ))
  if [ "$w" -ne "$2" ] || [ "$h" -ne "$2" ]; then
    fail "$1 is ${w}x${h}, not ${2}x${2}"
  fi
}

# check_tree ROOT VERSION [--program]: what an installation under ROOT/usr holds:
# exactly the files below, with valid desktop entry and metainfo, the desktop
# entry naming the program and the icon that are installed, every hicolor size.
check_tree() {
  local root=$1 version=$2 program=${3:-}
  local usr=$root/usr
  local expected=(
    "share/applications/$APP_ID.desktop"
    "share/metainfo/$APP_ID.metainfo.xml"
    "share/icons/hicolor/scalable/apps/ambivolta.svg"
    "share/doc/ambivolta/copyright"
    "share/doc/ambivolta/changelog.gz"
  )
  local size
  for size in "${ICON_SIZES[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/ambivolta.png")
  done
  # lintian's overrides, where the build's lintian knows their tag.
  [ "${AMBIVOLTA_LINTIAN_OVERRIDES:-OFF}" = ON ] && expected+=("share/lintian/overrides/ambivolta")
  local page
  if [ "$program" = --program ]; then
    expected+=("bin/ambivolta" "bin/ambivolta-verifica" "bin/ambivolta-metodi"
               "share/applications/$METODI_ID.desktop")
    for page in "${MAN_PAGES[@]}"; do expected+=("share/man/$page"); done
  fi

  local top
  top=$(cd "$root" && find . -mindepth 1 -maxdepth 1 | sort | tr '\n' ' ')
  [ "$top" = "./usr " ] || fail "$root holds more than usr/: $top"
  local listing
  listing=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
                 <(cd "$usr" && find . ! -type d | sed 's|^\./||' | sort)) ||
    fail "the installed files differ from the expected ones (< missing, > unexpected):"$'\n'"$listing"

  local desktop=$usr/share/applications/$APP_ID.desktop
  check_desktop "$desktop"
  check_metainfo "$usr/share/metainfo/$APP_ID.metainfo.xml" "$version"
  appstream_valida validate-tree "$root"

  # With the program come the translations of every catalogue, and its
  # manual pages.
  if [ "$program" = --program ]; then
    check_translations "$desktop" "$usr/share/metainfo/$APP_ID.metainfo.xml"
    for page in "${MAN_PAGES[@]}"; do check_man "$usr/share/man/$page"; done
  fi
  check_changelog "$usr/share/doc/ambivolta/changelog.gz" "$version"

  local exec icon
  exec=$(desktop_key "$desktop" Exec)
  icon=$(desktop_key "$desktop" Icon)
  if [ "$program" = --program ]; then
    [ -x "$usr/bin/$exec" ] || fail "Exec=$exec is not an installed program"
    exec=$(desktop_group_key "$desktop" 'Desktop Action verifica' Exec)
    [ -x "$usr/bin/$exec" ] || fail "the action verifica's Exec=$exec is not an installed program"
    # The lesson's entry: valid, translated, its program installed.
    check_desktop "$usr/share/applications/$METODI_ID.desktop"
    exec=$(desktop_key "$usr/share/applications/$METODI_ID.desktop" Exec)
    [ "$exec" = ambivolta-metodi ] && [ -x "$usr/bin/$exec" ] ||
      fail "the lesson's Exec=$exec is not the installed ambivolta-metodi"
  fi
  for size in "${ICON_SIZES[@]}"; do
    check_png "$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" "$size"
  done
  grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ||
    fail "the scalable icon $icon.svg is no SVG"
}

# check_man FILE: a manual page compressed at gzip's highest level, which
# man renders without a warning, and whose name line (NAME, or NOME in
# Italian) names the program the file is named after.
check_man() {
  local name out
  name=$(basename "$1" .1.gz)
  gzip -t "$1" || fail "$1 is no gzip file"
  # Byte 8 of a gzip header: 2 for the highest level.
  [ "$(od -An -tu1 -j8 -N1 "$1" | tr -d ' ')" = 2 ] || fail "$1 is not compressed at level 9"
  command -v man >/dev/null || fail "man is missing (man-db)"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$1" 2>&1 >/dev/null) ||
    fail "man cannot render $1: $out"
  [ -z "$out" ] || fail "man warns on $1:"$'\n'"$out"
  # "ambivolta\-verifica \- ...": the name with roff's hyphens.
  zcat "$1" | awk -v name="$name" '
    /^\.SH N(AME|OME)$/ { getline; gsub(/\\-/, "-"); ok = index($0, name " - ") == 1; exit }
    END { exit !ok }' || fail "the name line of $1 does not name $name"
}

# check_changelog FILE VERSION: a Debian changelog, compressed at gzip's
# highest level, whose latest entry is VERSION.
check_changelog() {
  local latest
  [ "$(od -An -tu1 -j8 -N1 "$1" | tr -d ' ')" = 2 ] || fail "$1 is not compressed at level 9"
  command -v dpkg-parsechangelog >/dev/null || fail "dpkg-parsechangelog is missing (dpkg-dev)"
  latest=$(zcat "$1" | dpkg-parsechangelog -l - -S Version) || fail "$1 is no Debian changelog"
  [ "$latest" = "$2" ] || fail "the latest entry of $1 is $latest, not $2"
}

# desktop_group_key FILE GROUP KEY: the value of KEY in the group [GROUP].
desktop_group_key() {
  awk -v group="[$2]" -v key="$3" '
    /^\[/ { inside = ($0 == group); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}

# check_large_window FILE: the desktop entry offers the action "grande", the
# large window for a projector: the entry's own command at Qt's scale
# factor 1.5, named in English and in Italian.
check_large_window() {
  local exec
  grep -qE '^Actions=([^;]+;)*grande;([^;]+;)*$' "$1" || fail "$1 does not list the action grande"
  exec=$(desktop_key "$1" Exec)
  [ "$(desktop_group_key "$1" 'Desktop Action grande' Exec)" = "env QT_SCALE_FACTOR=1.5 $exec" ] ||
    fail "the action grande of $1 does not run 'env QT_SCALE_FACTOR=1.5 $exec'"
  [ "$(desktop_group_key "$1" 'Desktop Action grande' Name)" = "Large window" ] ||
    fail "the action grande of $1 is not named 'Large window'"
  [ "$(desktop_group_key "$1" 'Desktop Action grande' 'Name[it]')" = "Finestra grande" ] ||
    fail "the action grande of $1 is not named 'Finestra grande' in Italian"
}

# check_translations DESKTOP METAINFO: for every language of AMBIVOLTA_LINGUE
# (the codes of translations/, separated by blanks), the desktop entry has
# its name, comment, generic name and keywords and the names of the actions
# grande and verifica in it, each differing from the Italian where the
# Italian is no proper name; the metainfo has a summary and both paragraphs
# with xml:lang.
check_translations() {
  local lingua key italiano tradotto
  [ -n "${AMBIVOLTA_LINGUE:-}" ] || fail "AMBIVOLTA_LINGUE names no language"
  for lingua in $AMBIVOLTA_LINGUE; do
    for key in Name GenericName Comment Keywords; do
      tradotto=$(desktop_group_key "$1" 'Desktop Entry' "$key[$lingua]")
      italiano=$(desktop_group_key "$1" 'Desktop Entry' "$key[it]")
      [ -n "$tradotto" ] || fail "$1 has no $key[$lingua]"
      if [ "$key" != Name ] && [ "$tradotto" = "$italiano" ]; then
        fail "$key[$lingua] of $1 is the Italian"
      fi
    done
    for key in grande verifica; do
      tradotto=$(desktop_group_key "$1" "Desktop Action $key" "Name[$lingua]")
      italiano=$(desktop_group_key "$1" "Desktop Action $key" "Name[it]")
      [ -n "$tradotto" ] && [ "$tradotto" != "$italiano" ] ||
        fail "the action $key of $1 has no name in $lingua"
    done
    [ "$(grep -c "<summary xml:lang=\"$lingua\">" "$2")" = 1 ] || fail "$2 has no summary in $lingua"
    [ "$(grep -c "<p xml:lang=\"$lingua\">" "$2")" = 2 ] || fail "$2 lacks a paragraph in $lingua"
  done
}

# check_test_maker FILE: the desktop entry offers the action "verifica",
# which opens the test maker ambivolta-verifica, named in English and in
# Italian.
check_test_maker() {
  grep -qE '^Actions=([^;]+;)*verifica;([^;]+;)*$' "$1" || fail "$1 does not list the action verifica"
  [ "$(desktop_group_key "$1" 'Desktop Action verifica' Exec)" = ambivolta-verifica ] ||
    fail "the action verifica of $1 does not run ambivolta-verifica"
  [ "$(desktop_group_key "$1" 'Desktop Action verifica' Name)" = "Prepare a test" ] ||
    fail "the action verifica of $1 is not named 'Prepare a test'"
  [ "$(desktop_group_key "$1" 'Desktop Action verifica' 'Name[it]')" = "Prepara una verifica" ] ||
    fail "the action verifica of $1 is not named 'Prepara una verifica' in Italian"
}
