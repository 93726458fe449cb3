#!/usr/bin/env bash
# Installs what the web page needs to build and to be tested, when missing:
# Debian's emscripten (with node-acorn for its optimiser), the three
# browser engines the page is tested in (chromium; firefox-esr, driven over
# WebDriver BiDi; WebKitGTK's WebKitWebDriver with its MiniBrowser, on an X
# server of Xvfb), node and npm, and the pinned npm packages of the browser
# tests (tests/web, from its package-lock.json). Idempotent; sudo when not
# root.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake make python3 emscripten node-acorn libfast-float-dev libfmt-dev
  chromium firefox-esr webkit2gtk-driver xvfb xauth xclip locales)
# Any node of 18 or later serves; Debian's own when there is none.
command -v node >/dev/null || PACKAGES+=(nodejs)
command -v npm >/dev/null || PACKAGES+=(npm)

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# WebKitGTK offers pages the language of its process's locale, and only of
# a locale the C library has: those the page tests browse in.
lingue=(it_IT en_US en_GB de_DE)
manca=false
for l in "${lingue[@]}"; do
  locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$" || manca=true
done
if [ "$manca" = true ]; then
  for l in "${lingue[@]}"; do
    if [ -f /etc/locale.gen ] && ! grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen; then
      echo "$l.UTF-8 UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${SUDO[@]}" locale-gen >/dev/null
fi

# The browser tests' npm packages, exactly as locked; again only when the
# installed ones differ from the lock.
lock=tests/web/package-lock.json
installed=tests/web/node_modules/.package-lock.json
if ! node -e '
  const fs = require("fs");
  const want = JSON.parse(fs.readFileSync(process.argv[1])).packages;
  const have = JSON.parse(fs.readFileSync(process.argv[2])).packages;
  for (const k of Object.keys(want)) {
    if (k && (!have[k] || have[k].version !== want[k].version)) process.exit(1);
  }' "$lock" "$installed" 2>/dev/null; then
  (cd tests/web && npm ci --prefer-offline --no-audit --no-fund)
fi
