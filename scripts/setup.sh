#!/usr/bin/env bash
# Installs the Debian packages that Ambivolta needs, when any is missing.
# Idempotent; with sudo when not root.
#
#   scripts/setup.sh           what building and running the window needs
#   scripts/setup.sh --tests   that, and what the tests, the sanitizer and
#                              fuzz runs and the benchmarks need, with the
#                              locales of the tests
set -euo pipefail

case "${1:-}" in
  "") TESTS=false ;;
  --tests) TESTS=true ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

# Building and running the window.
PACKAGES=(
  cmake g++ make pkgconf libfast-float-dev libfmt-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt Linguist's lupdate and lrelease (qt6-l10n-tools) and their CMake
  # functions (qt6-tools-dev): the translations in translations/
  qt6-l10n-tools qt6-tools-dev
  # Qt's own texts (the boxes' context menus) in the window's language
  qt6-translations-l10n
  # fonts: "Arial" resolves to Liberation Sans, sans-serif to DejaVu Sans
  fonts-liberation2 fonts-dejavu-core fontconfig
  # the Debian package (cd build && cpack): CPack's DEB generator runs file
  # and dpkg-shlibdeps, which a minimal Debian lacks
  file dpkg-dev
)

# The tests and benchmarks, on top. libFuzzer's runtime comes with clang's
# own version, below.
TEST_PACKAGES=(
  libbenchmark-dev ngspice locales
  # the test maker's PDF read back: pdftotext, pdftoppm, pdffonts, pdfinfo
  poppler-utils
  # the test maker printed (tests/verifica/cups.sh): a CUPS scheduler of the
  # test's own and Debian's virtual PDF printer
  cups printer-driver-cups-pdf
  # the test maker's Moodle XML checked for well-formedness: xmllint
  libxml2-utils
  xvfb xauth xdotool x11-utils imagemagick
  openbox dbus dbus-x11 at-spi2-core python3 python3-pyatspi python3-gi gir1.2-atspi-2.0 procps
  clang
  desktop-file-utils appstream
  # the Debian package audited (tests/install/lintian.sh) and its manual
  # pages rendered
  lintian man-db
  # the package installed in a clean Debian root (tests/install/clean_root.sh);
  # mount is a package of its own, which a minimal Debian 13 lacks
  mmdebstrap util-linux mount
  # the window under GNOME's dark theme, as Qt's GTK platform theme reads it
  qt6-gtk-platformtheme
  # the icon renderings (assets/desktop/render_icons.sh)
  librsvg2-bin
)

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

updated=false
install_missing() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  if [ "$updated" = false ]; then
    "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    updated=true
  fi
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

if [ "$TESTS" = false ]; then
  install_missing "${PACKAGES[@]}"
  exit 0
fi

install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# The sanitizer and libFuzzer runtimes of the clang that is installed, for
# the fuzz build: libclang-rt-NN-dev for clang NN.
clang_major=$(clang++ --version | sed -n '1s/.*clang version \([0-9][0-9]*\).*/\1/p')
if [ -z "$clang_major" ]; then echo "setup.sh: cannot tell the version of clang++" >&2; exit 1; fi
install_missing "libclang-rt-${clang_major}-dev"

# The locales of the tests: the Italian for the decimal comma, and the
# German and the American English under which the test maker's sheets keep
# their language's separator.
mancanti=false
for l in it_IT de_DE en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$"; then
    mancanti=true
    if [ -f /etc/locale.gen ] && ! grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen; then
      echo "$l.UTF-8 UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  fi
done
if $mancanti; then "${SUDO[@]}" locale-gen >/dev/null; fi
