#!/usr/bin/env bash
# Mends the pit under a lift whose home cell lies in the board's bottom row: the corridor above
# passes the shaft on both sides, so no deadly tile fits beside that cell. The mend takes one
# row out of the board, an empty one or one repeating its neighbour (the rows below it move up
# one), and adds a wall row under the old bottom row with the level's deadly tile under the
# lift's cell: a ball that drops into the shaft while the lift is away is then lost, not stuck.
#
#   tools/level_verifier/mend_lift_pit.sh VERIFIER SOURCE.txt [--solve]
#
# Tries each such row in turn, from the bottom up, and keeps the first board that `check`
# passes: no pit, no flag or exit out of reach. With --solve the kept board must also be
# won on every difficulty, plain and mirrored (`solve`, which writes its tapes); otherwise the
# source is put back as it was. Look at every board it keeps: the level's idea must still hold.
set -euo pipefail

verifier=${1:?level_verifier binary}
source=${2:?level source}
solve=${3:-}
tape=${source%.txt}.tape

original=$(mktemp)
original_tape=$(mktemp)
trap 'rm -f "$original" "$original_tape"' EXIT
cp "$source" "$original"
cp "$tape" "$original_tape" 2>/dev/null || true

# The map's ten rows and where the lift starts.
map_line=$(grep -n '^map:' "$source" | cut -d: -f1)
mapfile -t rows < <(tail -n +"$((map_line + 1))" "$source" | head -n 10)
lift_row=-1
for i in "${!rows[@]}"; do
  if [[ ${rows[$i]} == *=* ]]; then lift_row=$i; fi
done
if ((lift_row != 9)); then
  echo "$source: the lift does not start in the bottom row; mend it by hand" >&2
  exit 2
fi
lift_col=$(awk -v r="${rows[9]}" 'BEGIN { print index(r, "=") - 1 }')

# Empty rows first; then a row that holds only walls, breakable walls and deadly tiles, each
# going on in the same place in the row above or below (a wall two rows thick, a tower's side,
# a waterfall): the board keeps every wall and tile it had, one row shorter.
repeats() { # row, neighbour: every cell of the row that is not empty is the same in the neighbour
  local row=$1 other=$2 c
  for ((c = 0; c < 16; ++c)); do
    if [[ ${row:c:1} != . && ${row:c:1} != "${other:c:1}" ]]; then return 1; fi
  done
}
# A row the ball rolls along (an open cell over a wall) may go only where the row above is open
# there too, so that the corridor moves up a row instead of being closed.
open_cell() { [[ $1 != [#+v=] ]]; }
keeps_corridors() {
  local i=$1 c
  for ((c = 0; c < 16; ++c)); do
    if open_cell "${rows[$i]:c:1}" && ! open_cell "${rows[$((i + 1))]:c:1}"; then
      if ((i == 0)) || ! open_cell "${rows[$((i - 1))]:c:1}"; then return 1; fi
    fi
  done
}
candidates=()
for ((i = 8; i >= 0; --i)); do
  if [[ ${rows[$i]} =~ ^\.{16}$ ]] && keeps_corridors "$i"; then candidates+=("$i"); fi
done
for ((i = 8; i >= 0; --i)); do
  row=${rows[$i]}
  if [[ $row =~ ^\.{16}$ || ! $row =~ ^[.#+v]{16}$ ]] || ! keeps_corridors "$i"; then continue; fi
  if repeats "$row" "${rows[$((i + 1))]}" || { ((i > 0)) && repeats "$row" "${rows[$((i - 1))]}"; }; then
    candidates+=("$i")
  fi
done
if ((${#candidates[@]} == 0)); then
  echo "$source: no row to take out; mend it by hand" >&2
  exit 2
fi

under=$(printf '%*s' 16 '' | tr ' ' '#')
under="${under:0:lift_col}v${under:lift_col+1}"

for drop in "${candidates[@]}"; do
  {
    head -n "$map_line" "$original"
    for i in "${!rows[@]}"; do
      if ((i != drop)); then echo "${rows[$i]}"; fi
    done
    echo "$under"
  } >"$source"
  if ! "$verifier" check "$source" >/dev/null; then
    echo "$source: without row $drop: check fails" >&2
    continue
  fi
  if [[ $solve != --solve ]]; then
    echo "$source: row $drop taken out, the deadly tile under the lift (not solved yet)"
    exit 0
  fi
  if "$verifier" solve "$source" --rungs 2; then
    echo "$source: row $drop taken out, the deadly tile under the lift, won on every side"
    exit 0
  fi
  echo "$source: without row $drop: no win found on every side" >&2
  cp "$original_tape" "$tape" 2>/dev/null || true
done
cp "$original" "$source"
cp "$original_tape" "$tape" 2>/dev/null || true
echo "$source: no mend kept" >&2
exit 1
