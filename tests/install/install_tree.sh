#!/usr/bin/env bash
# install_tree.sh CMAKE BUILD_DIR VERSION with-program|without-program [CONFIG]
# Runs `cmake --install` of BUILD_DIR (in CONFIG, for multi-config generators)
# into a throwaway DESTDIR with the prefix /usr and checks what landed there.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

cmake=$1 build=$2 version=$3 program=$4 config=${5:-}
case $program in
  with-program) program=--program ;;
  without-program) program= ;;
  *) fail "with-program or without-program, not $program" ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR=$work/root "$cmake" --install "$build" ${config:+--config "$config"} --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
check_tree "$work/root" "$version" "$program"
echo "PASS: cmake --install"
