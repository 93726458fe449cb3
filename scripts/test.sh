#!/usr/bin/env bash
# Sets up, builds and runs every test; in CI also under the sanitizers.
# AMBIVOLTA_JOBS sets the parallel jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${AMBIVOLTA_JOBS:-$(nproc)}
echo "== scripts/test.sh on $(. /etc/os-release && echo "${PRETTY_NAME-}"): build/ and every test"
scripts/setup.sh --tests
scripts/setup-web.sh

# In CI a compiler warning is an error.
configure=()
if [ "${CI:-}" = true ]; then configure+=(-DAMBIVOLTA_WERROR=ON); fi

scripts/build.sh "${configure[@]}"
(cd "${AMBIVOLTA_BUILD:-build}" && ctest --output-on-failure --parallel "$JOBS" --timeout 600)

# In CI, or with AMBIVOLTA_SANITIZE=1: every test again under the sanitizers,
# then the fuzz targets (scripts/sanitize.sh). AMBIVOLTA_SANITIZE=0 leaves
# them out in CI too, as in the root of the other release (scripts/test-root.sh).
sanitize=${AMBIVOLTA_SANITIZE:-}
if [ -z "$sanitize" ]; then
  if [ "${CI:-}" = true ]; then sanitize=1; else sanitize=0; fi
fi
if [ "$sanitize" = 1 ]; then
  AMBIVOLTA_JOBS=$JOBS scripts/sanitize.sh "${configure[@]}"
fi
