#!/usr/bin/env bash
# Sets up, builds and opens the Ambivolta window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec "${AMBIVOLTA_BUILD:-build}/window/qt/ambivolta"
