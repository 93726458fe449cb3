#!/usr/bin/env bash
# build-web.sh [BUILD_DIR]: configures and builds the page with Debian's
# emscripten into BUILD_DIR (default build-web/):
#   BUILD_DIR/ambivolta.html   the single self-contained file
#   BUILD_DIR/sito/            the folder of static files
# Exits 77 (a skip for CTest) when emscripten or node is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-web}

for tool in emcmake em++ node; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing; scripts/setup-web.sh installs it"
    exit 77
  fi
done

# emcmake's own emulator passes node a flag that node 20 refuses.
if ! log=$(emcmake cmake -S . -B "$BUILD" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build "$BUILD" --parallel "${AMBIVOLTA_JOBS:-4}"
