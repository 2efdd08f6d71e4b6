#!/usr/bin/env bash
# One version everywhere: the project's (which --version prints) is the newest entry of the
# Debian changelog, the newest release of the metainfo and the manual page's.
#   versions_test.sh SOURCE_TREE VERSION PROGRAM
set -euo pipefail
tree=$1
version=$2
program=$3
failures=0
check() {
  if [ "$2" = "$3" ]; then echo "$1: $2"; else echo "FAIL: $1 says \"$2\", not \"$3\""; failures=$((failures + 1)); fi
}
check "tumbrix --version" "$(env -u DISPLAY "$program" --version)" "Tumbrix 2004 $version"
check "debian/changelog" "$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)" "$version"
check "the metainfo's newest release" \
  "$(grep -o '<release version="[^"]*"' "$tree/packaging/nl.brixel.Tumbrix2004.metainfo.xml" |
    head -1 | cut -d'"' -f2)" "$version"
check "the manual page" "$(sed -n 's/^\.TH .*"Tumbrix 2004 \([^"]*\)".*/\1/p' "$tree/packaging/tumbrix.6")" \
  "$version"
[ "$failures" = 0 ] || exit 1
