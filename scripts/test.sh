#!/usr/bin/env bash
# Sets up, builds and runs every test; in CI also under the sanitizers.
# AMBIVOLTA_JOBS sets the parallel jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${AMBIVOLTA_JOBS:-$(nproc)}
scripts/setup.sh --tests
scripts/setup-web.sh

# In CI a compiler warning is an error.
configure=()
if [ "${CI:-}" = true ]; then configure+=(-DAMBIVOLTA_WERROR=ON); fi

scripts/build.sh "${configure[@]}"
(cd "${AMBIVOLTA_BUILD:-build}" && ctest --output-on-failure --parallel "$JOBS" --timeout 600)

# In CI, or with AMBIVOLTA_SANITIZE=1: every test again under the sanitizers,
# then the fuzz targets (scripts/sanitize.sh).
if [ "${CI:-}" = true ] || [ "${AMBIVOLTA_SANITIZE:-0}" = 1 ]; then
  AMBIVOLTA_JOBS=$JOBS scripts/sanitize.sh "${configure[@]}"
fi
