#!/usr/bin/env bash
# Configures and builds Ambivolta into build/ (or $AMBIVOLTA_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${AMBIVOLTA_BUILD:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"
