#!/usr/bin/env bash
# Configures (preset default) and builds Ambivolta into build/ (or
# $AMBIVOLTA_BUILD). Arguments go to the configure step, for example
# -DAMBIVOLTA_WERROR=ON. AMBIVOLTA_JOBS sets the parallel jobs (default: all
# processors). The configure messages are shown: what is skipped, such as a
# benchmark without its library, is said there.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${AMBIVOLTA_BUILD:-build}
cmake --preset default -B "$BUILD" "$@"
cmake --build "$BUILD" --parallel "${AMBIVOLTA_JOBS:-$(nproc)}"
