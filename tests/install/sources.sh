#!/usr/bin/env bash
# sources.sh desktop|metainfo|icons ASSETS_DIR VERSION
# Checks the desktop files as they stand in the source tree, before installation.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

what=$1 dir=$2 version=$3
case $what in
  desktop)
    check_desktop "$dir/$APP_ID.desktop"
    check_desktop "$dir/$METODI_ID.desktop"
    check_large_window "$dir/$APP_ID.desktop"
    check_test_maker "$dir/$APP_ID.desktop"
    ;;
  metainfo)
    check_metainfo "$dir/$APP_ID.metainfo.xml" "$version"
    ;;
  icons)
    # Each rendering has its size, and the window's resource file holds them all.
    for size in "${ICON_SIZES[@]}"; do
      check_png "$dir/ambivolta-$size.png" "$size"
      grep -q "<file>ambivolta-$size.png</file>" "$dir/icona.qrc" ||
        fail "icona.qrc lacks ambivolta-$size.png"
    done
    ;;
  *)
    fail "unknown check $what"
    ;;
esac
echo "PASS: $what"
