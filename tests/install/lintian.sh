#!/usr/bin/env bash
# lintian.sh CPACK BUILD_DIR VERSION [--sanitized] [PROGRAM]
# Builds the Debian package of BUILD_DIR with CPack into a throwaway folder
# and has lintian, Debian's own checker of packages, audit it: it must
# report no error and no warning. Its informational tags are shown, not
# counted. Skips (77) when the configuration builds no program, or builds
# it under the sanitizers (--sanitized), or lintian is missing.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

cpack=$1 build=$2 version=$3
shift 3
if [ "${1:-}" = --sanitized ]; then
  echo "SKIP: a sanitizer build packages a program that is no user's"
  exit 77
fi
program=${1:-}
if [ -z "$program" ]; then
  echo "SKIP: this configuration builds no program to package"
  exit 77
fi
for tool in lintian dpkg; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh --tests)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/out/ambivolta_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls -l "$work/out"; fail "no $(basename "$deb")"; }

echo "lintian $(lintian --version | sed 's/^Lintian v//') on $(. /etc/os-release && echo "${PRETTY_NAME-}")"
# Tags go to standard output, one a line: "E: ambivolta: TAG [WHERE]".
rc=0
lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>"$work/lintian.err" || rc=$?
cat "$work/lintian.txt"
grep -v 'running with root privileges' "$work/lintian.err" >&2 || true
if grep -qE '^[EW]: ' "$work/lintian.txt"; then
  fail "lintian reports errors or warnings on $(basename "$deb")"
fi
# Status 1 is lintian's for tags it found (above, none that count); any
# other failure is its own.
[ "$rc" -eq 0 ] || [ "$rc" -eq 1 ] || fail "lintian failed (status $rc)"
grep -q . "$work/lintian.txt" && echo "(informational tags only)"
echo "PASS: lintian reports no error and no warning on $(basename "$deb")"
