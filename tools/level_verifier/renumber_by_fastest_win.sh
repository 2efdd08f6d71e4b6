#!/usr/bin/env bash
# Puts levels FIRST..LAST of a folder in the order of their fastest wins, so that the folder grows
# harder level by level; levels that win equally fast keep their order. Each level's source, tape
# and hint move together (`git mv`), and the level-folder test's lists follow the new numbers.
#
#   tools/level_verifier/renumber_by_fastest_win.sh VERIFIER FOLDER FIRST LAST [--dry-run]
#
# Run it from the repository's top; then rebuild and run the level tests.
set -euo pipefail

verifier=${1:?level_verifier binary}
folder=${2:?level folder, e.g. content/levels/2004}
first=${3:?first level to order}
last=${4:?last level to order}
dry=${5:-}
test_file=tests/tools/level_folders_test.cpp

# The report's rows: "| n | title | fastest win | limit | ..."
mapfile -t order < <("$verifier" report "$folder" |
  awk -F'|' -v a="$first" -v b="$last" '
    $2 ~ /^ *[0-9]+ *$/ && $2 + 0 >= a && $2 + 0 <= b { printf "%d %d\n", $4 + 0, $2 + 0 }' |
  sort -s -n -k1,1 | awk '{ print $2 }')
if ((${#order[@]} != last - first + 1)); then
  echo "$folder: the report has ${#order[@]} of the levels $first..$last" >&2
  exit 1
fi

# The test names levels by their path under content/levels, without ".txt".
stem=${folder#content/levels/}
moves=()
for i in "${!order[@]}"; do
  old=${order[$i]}
  new=$((first + i))
  if ((old != new)); then moves+=("$old:$new"); fi
done
if ((${#moves[@]} == 0)); then
  echo "$folder: levels $first..$last are in order already"
  exit 0
fi
for move in "${moves[@]}"; do echo "$stem/s${move%%:*} -> $stem/s${move##*:}"; done
[[ $dry == --dry-run ]] && exit 0

# Through temporary names, so that no move overwrites a level still to be moved.
for move in "${moves[@]}"; do
  old=${move%%:*}
  for ext in txt tape hint; do
    [[ -e $folder/s$old.$ext ]] && git mv "$folder/s$old.$ext" "$folder/moving_s$old.$ext"
  done
  sed -i "s#\"$stem/s$old\"#\"$stem/moving_s$old\"#g" "$test_file"
done
for move in "${moves[@]}"; do
  old=${move%%:*}
  new=${move##*:}
  for ext in txt tape hint; do
    [[ -e $folder/moving_s$old.$ext ]] && git mv "$folder/moving_s$old.$ext" "$folder/s$new.$ext"
  done
  sed -i "s#\"$stem/moving_s$old\"#\"$stem/s$new\"#g" "$test_file"
done
