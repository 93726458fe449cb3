#!/usr/bin/env bash
# Installs the Debian packages that Ambivolta needs to build, run and test,
# when any is missing, and the Italian locale used by the tests. Idempotent.
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ make pkgconf
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # fonts: "Arial" resolves to Liberation Sans, sans-serif to DejaVu Sans
  fonts-liberation2 fonts-dejavu-core fontconfig
  # tests and benchmarks
  libbenchmark-dev ngspice locales
  xvfb xauth xdotool x11-utils imagemagick
  openbox dbus dbus-x11 at-spi2-core python3 python3-pyatspi python3-gi gir1.2-atspi-2.0 procps
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev
  # the package installed in a clean Debian root (tests/install/clean_root.sh)
  mmdebstrap util-linux
  # the window under GNOME's dark theme, as Qt's GTK platform theme reads it
  qt6-gtk-platformtheme
  # the icon renderings (assets/desktop/render_icons.sh)
  librsvg2-bin
)

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Italian locale for the decimal-comma tests.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  if [ -f /etc/locale.gen ] && ! grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'it_IT.UTF-8 UTF-8' | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${SUDO[@]}" locale-gen >/dev/null
fi
