#!/usr/bin/env bash
# The manual page renders without a warning from man, and names every option that --help names
# and the environment variables the game reads.
#   manual_page_test.sh MANUAL_PAGE PROGRAM
set -euo pipefail
page=$1
program=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

text=$(MANWIDTH=80 man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/man_warnings.$$")
warnings=$(cat "${TMPDIR:-/tmp}/man_warnings.$$"); rm -f "${TMPDIR:-/tmp}/man_warnings.$$"
[ -z "$warnings" ] || fail "man warns: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$section" <<<"$text" || fail "no $section section"
done
for option in $(env -u DISPLAY "$program" --help | grep -o -- '--[a-z]*' | sort -u); do
  grep -q -- "$option" <<<"$text" || fail "--help names $option, the manual page does not"
done
for variable in XDG_DATA_HOME SDL_GAMECONTROLLERCONFIG LANG; do
  grep -q "$variable" <<<"$text" || fail "the manual page does not name $variable"
done
[ "$failures" = 0 ] || exit 1
echo "the manual page: $(wc -l <<<"$text") lines, no warnings"
