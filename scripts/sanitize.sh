#!/usr/bin/env bash
# Every test again under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (float-cast-overflow included), then the fuzz
# targets, each from its preset (CMakePresets.json):
#   sanitizers  build-asan/, the whole project (benchmarks off) with g++,
#               all tests; the page's tests in Chromium only (those in
#               Firefox and WebKit, labelled so, run no sanitized code
#               that the Chromium ones do not)
#   fuzz        build-fuzz/, the model, the input handlers and the test
#               maker's core with clang++ and libFuzzer, each fuzz target
#               for AMBIVOLTA_FUZZ_SECONDS (default 20)
# Any report stops the test that made it, and the test fails. Arguments go
# to both configure steps, for example -DAMBIVOLTA_WERROR=ON.
# AMBIVOLTA_JOBS sets the parallel jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${AMBIVOLTA_JOBS:-$(nproc)}
SECONDS_FUZZ=${AMBIVOLTA_FUZZ_SECONDS:-20}
RELEASE=$(. /etc/os-release && echo "${PRETTY_NAME-}")

echo "== build-asan on $RELEASE: every test under ASan and UBSan (g++)"
cmake --preset sanitizers "$@"
cmake --build --preset sanitizers --parallel "$JOBS"
ctest --preset sanitizers --parallel "$JOBS"

echo "== build-fuzz on $RELEASE: libFuzzer targets, ${SECONDS_FUZZ} s each (clang++)"
cmake --preset fuzz -DAMBIVOLTA_FUZZ_SECONDS="$SECONDS_FUZZ" "$@"
cmake --build --preset fuzz --parallel "$JOBS"
ctest --preset fuzz --parallel "$JOBS"
