#!/usr/bin/env bash
# Sets up, builds and runs the benchmarks: the table of Ambivolta against a
# bare Qt Widgets window (start-up, memory, Calcola, key and click storms),
# then the benchmarks of the circuit model and of the test maker.
#
#   scripts/bench.sh           the full run, about half a minute
#   scripts/bench.sh --quick   a few rounds of each, to see that it all runs
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | --quick) ;;
  *) echo "usage: scripts/bench.sh [--quick]" >&2; exit 2 ;;
esac
scripts/setup.sh --tests
scripts/build.sh
BUILD=${AMBIVOLTA_BUILD:-build}
"$BUILD/bench/bench_ambivolta" "$@"
echo
if [ "${1:-}" = --quick ]; then
  "$BUILD/bench/bench_model" --benchmark_min_time=0.01
  "$BUILD/bench/bench_lezione" --benchmark_min_time=0.01
  "$BUILD/bench/bench_verifica" --benchmark_min_time=0.01
else
  "$BUILD/bench/bench_model"
  "$BUILD/bench/bench_lezione"
  "$BUILD/bench/bench_verifica"
fi
