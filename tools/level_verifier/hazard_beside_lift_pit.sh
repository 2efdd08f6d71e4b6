#!/usr/bin/env bash
# Mends the pit under a lift by turning a solid wall beside the lift's home cell into the level's
# deadly tile: a ball that drops into the shaft while the lift is away can then roll out of the
# pit into the tile and is lost, instead of waiting there alive until the time runs out. It is the
# mend for boards with no row to spare (mend_lift_pit.sh takes a row out instead). The tile also
# opens a hole in the floor beside the shaft, so the side it goes on must be one the level's way
# never crosses; the search decides that.
#
#   tools/level_verifier/hazard_beside_lift_pit.sh VERIFIER SOURCE.txt
#
# Tries the wall left of the pit, then the one right of it, and keeps the first board that
# `check` passes (no pit, no flag or exit out of reach) and a draft `solve` (--rungs 2 --rounds 1,
# at most DRAFT_SECONDS, 300) wins on every difficulty, plain and mirrored, under a limit of
# 255 s; otherwise the source and its tapes are put back. Then run the full `solve` for the
# fastest win, `starts --write` for a 1994 level, and `limits FOLDER --write --outside`.
# Look at every board it keeps: the level's idea (its `;` note) must still hold.
set -euo pipefail

verifier=${1:?level_verifier binary}
source=${2:?level source}
tape=${source%.txt}.tape
draft_seconds=${DRAFT_SECONDS:-300}

original=$(mktemp)
original_tape=$(mktemp)
trap 'rm -f "$original" "$original_tape"' EXIT
cp "$source" "$original"
cp "$tape" "$original_tape" 2>/dev/null || true

restore() {
  cp "$original" "$source"
  cp "$original_tape" "$tape" 2>/dev/null || true
}

# "SOURCE: a ball that drops into the lift's shaft is stuck for good in column C, row R ..."
# (counted from 1, the level as written, not mirrored).
pit=$("$verifier" check "$source" 2>&1 | grep -v mirrored | grep -o 'column [0-9]*, row [0-9]*' |
  head -n 1 || true)
if [[ -z $pit ]]; then
  echo "$source: no pit under the lift" >&2
  exit 2
fi
pit_col=$(($(sed -E 's/column ([0-9]+),.*/\1/' <<<"$pit") - 1))
pit_row=$(($(sed -E 's/.*row ([0-9]+)/\1/' <<<"$pit") - 1))
map_line=$(grep -n '^map:' "$source" | cut -d: -f1)
line=$((map_line + 1 + pit_row))

for side in -1 1; do
  col=$((pit_col + side))
  ((col >= 0 && col < 16)) || continue
  row=$(sed -n "${line}p" "$original")
  [[ ${row:col:1} == "#" ]] || continue
  mended="${row:0:col}v${row:col+1}"
  # The limit is set again from the new wins afterwards (`limits FOLDER --write --outside`).
  sed -e "${line}s/.*/${mended}/" -e 's/^time: .*/time: 255/' "$original" >"$source"
  if [[ -n $("$verifier" check "$source" 2>&1) ]]; then
    restore
    continue
  fi
  # A draft search first: a side the level's way must cross shows as no win within minutes.
  if timeout "$draft_seconds" "$verifier" solve "$source" --rungs 2 --rounds 1 --points 2 \
    >/dev/null 2>&1 && "$verifier" replay "$source" >/dev/null 2>&1; then
    echo "$source: deadly tile in column $((col + 1)), row $((pit_row + 1)), beside the lift's home cell"
    exit 0
  fi
  restore
done
echo "$source: no wall beside the pit may turn into the deadly tile; mend it by hand" >&2
restore
exit 1
