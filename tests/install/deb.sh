#!/usr/bin/env bash
# deb.sh CPACK BUILD_DIR VERSION [PROGRAM]
# Builds the Debian package of BUILD_DIR with CPack into a throwaway folder,
# unpacks it into a throwaway root and checks its files and control fields.
# Skips (77) when the configuration builds no program or dpkg is missing.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

cpack=$1 build=$2 version=$3 program=${4:-}
if [ -z "$program" ]; then
  echo "SKIP: this configuration builds no program to package"
  exit 77
fi
for tool in dpkg dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (dpkg-dev)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/out/ambivolta_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls -l "$work/out"; fail "no $(basename "$deb")"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ambivolta ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
echo "Depends: $depends"
# The package names alone, without versions, between spaces.
names=" $(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | tr '\n' ' ')"
for dep in libqt6widgets6 libc6 libstdc++6 fonts-liberation2 fonts-dejavu-core; do
  case $names in *" $dep "*) ;; *) fail "Depends lacks $dep" ;; esac
done

# Owned by root, directories 755, files 644 and the program 755.
while read -r mode owner _ _ _ path _; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case $mode in
    d*) want=drwxr-xr-x ;;
    *) case $path in ./usr/bin/*) want=-rwxr-xr-x ;; *) want=-rw-r--r-- ;; esac ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
done < <(dpkg-deb -c "$deb")

dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root" "$version" --program
echo "PASS: $(basename "$deb")"
