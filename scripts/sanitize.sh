#!/usr/bin/env bash
# Every test again under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (float-cast-overflow included), then the fuzz
# targets:
#   build-asan/  the whole project (benchmarks off) built with g++, all tests
#   build-fuzz/  the model and the input handlers with clang++ and libFuzzer,
#                each fuzz target for AMBIVOLTA_FUZZ_SECONDS (default 20)
# Any report stops the test that made it, and the test fails.
# AMBIVOLTA_JOBS sets the parallel jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${AMBIVOLTA_JOBS:-$(nproc)}
SECONDS_FUZZ=${AMBIVOLTA_FUZZ_SECONDS:-20}
SANITIZERS="-fsanitize=address,undefined -fsanitize=float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"

# No strict_string_checks: libxkbcommon-x11 hands strndup a buffer without a
# terminating NUL, which is valid but trips the strict check under xcb.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks of system libraries only, if any; never of the project's code.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

echo "== build-asan: every test under ASan and UBSan (g++)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DAMBIVOLTA_BENCH=OFF -DAMBIVOLTA_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$SANITIZERS" -DCMAKE_EXE_LINKER_FLAGS="$SANITIZERS" \
  -DCMAKE_SHARED_LINKER_FLAGS="$SANITIZERS" >/dev/null
cmake --build build-asan --parallel "$JOBS"
(cd build-asan && ctest --output-on-failure --parallel "$JOBS" --timeout 1200)

echo "== build-fuzz: libFuzzer targets, ${SECONDS_FUZZ} s each (clang++)"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DAMBIVOLTA_FUZZ=ON -DAMBIVOLTA_WINDOW=OFF -DAMBIVOLTA_BENCH=OFF \
  -DAMBIVOLTA_FUZZ_SECONDS="$SECONDS_FUZZ" >/dev/null
cmake --build build-fuzz --parallel "$JOBS"
(cd build-fuzz && ctest --output-on-failure --parallel "$JOBS")
