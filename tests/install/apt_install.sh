#!/usr/bin/env bash
# apt_install.sh [BUILD_DIR] [--keep]
# Installs the Debian package of BUILD_DIR (default build) with apt, as a user
# of a Debian machine would, checks that the program starts and finds its
# libraries and font, and removes the package again unless --keep is given.
#
# It changes the system, so CTest does not run it: run it by hand, as root or
# with sudo, on a machine (or a fresh container) where that is welcome.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

build=build keep=
for arg in "$@"; do
  case $arg in
    --keep) keep=1 ;;
    *) build=$arg ;;
  esac
done
[ -f "$build/CPackConfig.cmake" ] || fail "$build is no configured build folder"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

work=$(mktemp -d)
chmod 755 "$work"   # apt's download user reads the local package
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/ambivolta_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no ambivolta_*.deb"
echo "Package: $(basename "${debs[0]}")"

"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${debs[0]}"

status=$(dpkg-query -W -f='${Status}' ambivolta)
[ "$status" = "install ok installed" ] || fail "dpkg reports the package as: $status"
[ -x /usr/bin/ambivolta ] || fail "no /usr/bin/ambivolta"
[ -f "/usr/share/applications/$APP_ID.desktop" ] || fail "no desktop entry"
[ -f "/usr/share/metainfo/$APP_ID.metainfo.xml" ] || fail "no metainfo"
for size in "${ICON_SIZES[@]}"; do
  check_png "/usr/share/icons/hicolor/${size}x${size}/apps/ambivolta.png" "$size"
done

if ldd /usr/bin/ambivolta | grep 'not found'; then
  fail "the program misses libraries"
fi
font=$(fc-match -f '%{family}' 'Arial:bold')
case $font in
  *Liberation\ Sans*) echo "Arial resolves to: $font" ;;
  *) fail "Arial resolves to $font, not Liberation Sans" ;;
esac

# The program runs until its window closes: alive after a few seconds on the
# offscreen platform means it started.
rc=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/ambivolta || rc=$?
[ "$rc" -eq 124 ] || fail "the program ended by itself with status $rc"
echo "The program started and ran."

if [ -z "$keep" ]; then
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y ambivolta
  [ ! -e /usr/bin/ambivolta ] || fail "/usr/bin/ambivolta is still there after removal"
fi
echo "PASS: apt install of $(basename "${debs[0]}")"
