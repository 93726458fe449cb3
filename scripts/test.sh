#!/usr/bin/env bash
# Sets up, builds and runs every test; in CI also under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/setup-web.sh
scripts/build.sh
(cd "${AMBIVOLTA_BUILD:-build}" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)

# In CI, or with AMBIVOLTA_SANITIZE=1: every test again under the sanitizers,
# then the fuzz targets (scripts/sanitize.sh).
if [ "${CI:-}" = true ] || [ "${AMBIVOLTA_SANITIZE:-0}" = 1 ]; then
  scripts/sanitize.sh
fi
