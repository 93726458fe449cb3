#!/usr/bin/env bash
# Installs what the web page needs to build and to be tested, when missing:
# Debian's emscripten (with node-acorn for its optimiser), chromium, node
# and npm, and the pinned npm packages of the browser tests (tests/web,
# from its package-lock.json). Idempotent; sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake make python3 emscripten node-acorn chromium libfast-float-dev libfmt-dev)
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
